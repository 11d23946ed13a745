#include "ui/QtMessageBoxes.h"

namespace galopex {

namespace {

const char* const kTitle = "GALOPEX";

// Our texts break lines with CR LF; a label breaks them on LF alone and would show the CR.
QString displayText(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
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
    box.setDefaultButton(preselected);
    // Closing a question with Escape or the close box answers No, the safe answer.
    box.setEscapeButton(buttons.testFlag(QMessageBox::No) ? QMessageBox::No : preselected);
    box.exec();
    auto* clicked = box.clickedButton();
    return clicked ? box.standardButton(clicked) : preselected;
}

}  // namespace galopex
