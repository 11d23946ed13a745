/*
 * Draws the about box's pictures in code and lays them out beside the credits text: an emblem,
 * five numbered saddle cloths, and a back button in a normal and a lit state. An event filter on
 * the cloths and on both button pictures lights the button when the pointer enters or moves over
 * it. A press on the cloths turns it back off, and a left-button release inside the button closes
 * the dialog.
 */
#include "ui/main/AuthorDialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>
#include <cmath>

#include "core/ProgramIdentity.h"

namespace galopex {

namespace {

const QColor kTurf(22, 110, 58);
const QColor kGold(222, 178, 58);
const QColor kRed(192, 0, 0);  // the colour of a marked horse in the grid

// The pixmap starts transparent, so only what is painted shows over the dialog.
QPixmap canvas(int width, int height) {
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    return picture;
}

// The emblem: a golden horseshoe on a turf disc, the program's name beneath.
QPixmap emblemPicture() {
    QPixmap picture = canvas(150, 170);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kGold.darker(140), 3));
    painter.setBrush(kTurf);
    painter.drawEllipse(QRectF(5, 5, 140, 140));
    QPainterPath shoe;
    // Angles run counter-clockwise from three o'clock. The arc goes from −60° through 300° to
    // 240°, leaving a 60° opening centred at the bottom.
    shoe.arcMoveTo(QRectF(35, 30, 80, 90), -60);
    shoe.arcTo(QRectF(35, 30, 80, 90), -60, 300);
    painter.setBrush(Qt::NoBrush);
    // Flat caps end the shoe squarely at the arc's ends instead of adding rounded tips.
    painter.setPen(QPen(kGold, 16, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(shoe);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTurf.darker(150));
    for (int nail = 0; nail < 6; ++nail) {
        const QPointF at = QRectF(35, 30, 80, 90).center();
        // The nails sit at −30°, 18°, 66°, 114°, 162° and 210°, all within the drawn arc. Radii 40
        // and 45 match the half-sizes of the 80×90 box, and y is negated because screen y grows
        // downward.
        const double angle = qDegreesToRadians(-30.0 + nail * 48.0);
        painter.drawEllipse(at + QPointF(40 * std::cos(angle), -45 * std::sin(angle)), 2.5, 2.5);
    }
    painter.setPen(kRed);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 15, QFont::Bold));
    painter.drawText(QRectF(0, 145, 150, 25), Qt::AlignCenter, QStringLiteral("GALOPEX"));
    return picture;
}

// Five saddle cloths, one per race of the pool.
QPixmap racesPicture() {
    const QColor cloths[] = {QColor(200, 30, 30), QColor(245, 245, 245), QColor(30, 70, 170),
                             QColor(240, 200, 40), QColor(30, 140, 60)};
    QPixmap picture = canvas(330, 60);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 16, QFont::Bold));
    for (int race = 0; race < 5; ++race) {
        // Cloths are 50 wide and 64 apart from x = 10, so the fifth ends at 316, inside the
        // 330-wide picture.
        const QRectF cloth(10 + race * 64, 8, 50, 44);
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(cloths[race]);
        painter.drawRoundedRect(cloth, 8, 8);
        // Cloths 2 and 4 are the white and yellow ones, so their numbers are drawn in black.
        painter.setPen(race == 1 || race == 3 ? Qt::black : Qt::white);
        painter.drawText(cloth, Qt::AlignCenter, QString::number(race + 1));
    }
    return picture;
}

QPixmap backButtonPicture(bool lit) {
    QPixmap picture = canvas(120, 36);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The lit picture gets a 3-pixel gold border on lighter turf. The normal one gets a 1.5-pixel
    // dark turf border.
    painter.setPen(QPen(lit ? kGold : kTurf.darker(130), lit ? 3 : 1.5));
    painter.setBrush(lit ? kTurf.lighter(130) : kTurf);
    painter.drawRoundedRect(QRectF(2, 2, 116, 32), 8, 8);
    painter.setPen(lit ? kGold.lighter(130) : Qt::white);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 11, QFont::Bold));
    painter.drawText(QRectF(2, 2, 116, 32), Qt::AlignCenter, QStringLiteral("◀  Volver"));
    return picture;
}

bool isClickOn(const QWidget* widget, QEvent* event) {
    // The static_cast assumes a mouse event; the filter calls this only for MouseButtonRelease.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    return mouse->button() == Qt::LeftButton &&
           widget->rect().contains(mouse->position().toPoint());
}

QLabel* pictureLabel(const QPixmap& picture, const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(picture);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* creditsLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setText(
        QStringLiteral("<p style='font-size:16pt;font-weight:bold;'>GALOPEX</p>"
                       "<p>Versión %1</p>"
                       "<p>Pronósticos, condiciones y reducciones<br>"
                       "para la apuesta hípica de cinco carreras.</p>"
                       "<p>Diseño y programación:<br><b>el equipo de GALOPEX</b></p>"
                       "<p>%2</p>")
            .arg(QString::fromLatin1(kProgramVersion), QString::fromLatin1(kPublisherWeb)));
    return label;
}

}  // namespace

AuthorDialog::AuthorDialog(QWidget* parent)
    : QDialog(parent),
      icons_(pictureLabel(racesPicture(), QStringLiteral("picICONOS"), this)),
      backNormal_(pictureLabel(backButtonPicture(false), QStringLiteral("cmdVolver_0"), this)),
      backLit_(pictureLabel(backButtonPicture(true), QStringLiteral("cmdVolver_1"), this)) {
    setObjectName(QStringLiteral("frmAutor"));
    setWindowTitle(QStringLiteral("GALOPEX"));
    auto* emblem = pictureLabel(emblemPicture(), QStringLiteral("Image1"), this);

    // The two pictures of the button have one size and only one is shown, so they share a place.
    auto* back = new QHBoxLayout;
    back->addWidget(backNormal_);
    back->addWidget(backLit_);
    // The normal picture shows first and the lit one stays hidden.
    highlightBackButton(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(icons_, 0, 0, 1, 2);
    layout->addWidget(emblem, 1, 0);
    layout->addWidget(creditsLabel(this), 1, 1);
    layout->addLayout(back, 2, 0, 1, 2, Qt::AlignRight);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (QLabel* watched : {icons_, backNormal_, backLit_}) {
        // Mouse tracking delivers MouseMove without a pressed button, so hovering alone lights the
        // button.
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }
    backNormal_->setCursor(Qt::PointingHandCursor);
    backLit_->setCursor(Qt::PointingHandCursor);
}

void AuthorDialog::highlightBackButton(bool lit) {
    backLit_->setVisible(lit);
    backNormal_->setVisible(!lit);
}

bool AuthorDialog::eventFilter(QObject* watched, QEvent* event) {
    const bool onBack = watched == backNormal_ || watched == backLit_;
    switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            // Entering or moving over either button picture lights it. Only a press on the cloths
            // turns it back off.
            if (onBack) highlightBackButton(true);
            break;
        case QEvent::MouseButtonPress:
            if (watched == icons_) highlightBackButton(false);
            break;
        case QEvent::MouseButtonRelease:
            // The release must be a left click inside the watched picture. Returning true consumes
            // it after accept().
            if (onBack && isClickOn(static_cast<QWidget*>(watched), event)) {
                accept();
                return true;
            }
            break;
        default:
            break;
    }
    // All other events, and any not consumed above, go on to the base class filter.
    return QDialog::eventFilter(watched, event);
}

}  // namespace galopex
