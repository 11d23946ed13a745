#include "ui/messages/QtMessageBoxes.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <utility>

namespace galopex {

namespace {

const char* const kTitle = "GALOPEX";

// Our texts break lines with CR LF; a label breaks them on LF alone and would show the CR.
QString displayText(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The program speaks Spanish whatever translations the system has installed.
void nameButtonsInSpanish(QMessageBox& box) {
    const std::pair<QMessageBox::StandardButton, QString> names[] = {
        {QMessageBox::Yes, QStringLiteral("&Sí")},
        {QMessageBox::No, QStringLiteral("&No")},
        {QMessageBox::Ok, QStringLiteral("Aceptar")},
    };
    for (const auto& [button, name] : names)
        if (QAbstractButton* shown = box.button(button)) shown->setText(name);
}

// Qt picks a narrow box for a long text and wraps it early, leaving one word alone on a line:
// the text gets the width of its longest line, up to a comfortable reading measure.
void giveTextItsWidth(QMessageBox& box, const QString& text) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) return;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    label->setMinimumWidth(std::min(widest + 4, metrics.averageCharWidth() * 100));
}

}  // namespace

void QtMessageBoxes::error(const std::string& text) {
    show(QMessageBox::Critical, kTitle, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtMessageBoxes::warning(const std::string& text) {
    show(QMessageBox::Warning, kTitle, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtMessageBoxes::ask(const std::string& text) {
    return show(QMessageBox::Question, kTitle, text, QMessageBox::Yes | QMessageBox::No,
                QMessageBox::No) == QMessageBox::Yes;
}

void QtMessageBoxes::information(const std::string& title, const std::string& text) {
    show(QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

QMessageBox::StandardButton QtMessageBoxes::show(QMessageBox::Icon icon, const std::string& title,
                                                 const std::string& text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton preselected) {
    QMessageBox box(icon, QString::fromStdString(title), displayText(text), buttons, parent_);
    box.setTextFormat(Qt::PlainText);
    giveTextItsWidth(box, displayText(text));
    nameButtonsInSpanish(box);
    box.setDefaultButton(preselected);
    // Closing a question with Escape or the close box answers No, the safe answer.
    box.setEscapeButton(buttons.testFlag(QMessageBox::No) ? QMessageBox::No : preselected);
    box.exec();
    auto* clicked = box.clickedButton();
    return clicked ? box.standardButton(clicked) : preselected;
}

}  // namespace galopex
