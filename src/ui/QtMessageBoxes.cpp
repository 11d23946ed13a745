#include "ui/QtMessageBoxes.h"

#include <QAbstractButton>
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
    nameButtonsInSpanish(box);
    box.setDefaultButton(preselected);
    // Closing a question with Escape or the close box answers No, the safe answer.
    box.setEscapeButton(buttons.testFlag(QMessageBox::No) ? QMessageBox::No : preselected);
    box.exec();
    auto* clicked = box.clickedButton();
    return clicked ? box.standardButton(clicked) : preselected;
}

}  // namespace galopex
