#include "ui/widgets/NumericTextValidator.h"

#include <QLineEdit>

#include "ui/widgets/KeyFilters.h"

namespace galopex {

namespace {

const char* const kKeepsSign = "numericKeepsSign";

}  // namespace

NumericTextValidator::NumericTextValidator(NumericKeyFilter* filter, QObject* parent)
    : QValidator(parent), filter_(filter) {}

void NumericTextValidator::showNumber(QLineEdit* box, const QString& text) {
    box->setProperty(kKeepsSign, text.startsWith(u'-'));
    box->setText(text);
}

QValidator::State NumericTextValidator::validate(QString& text, int& cursor) const {
    QString kept;
    int keptBeforeCursor = 0;
    bool beep = false;
    // A sign that a value shown from a file brought stays while the value is edited; once deleted
    // it is gone, and typing and pasting never add one where the keys would not.
    QObject* box = parent();
    const bool hadSign = box != nullptr && box->property(kKeepsSign).toBool();
    const bool keepSign = hadSign && text.startsWith(u'-');
    if (hadSign && !keepSign) box->setProperty(kKeepsSign, false);
    if (keepSign) {
        kept += u'-';
        if (cursor > 0) ++keptBeforeCursor;
    }
    for (int i = keepSign ? 1 : 0; i < text.size(); ++i) {
        // Line ends and other control characters of a pasted text are no typed keys.
        if (text[i].unicode() < 0x20) continue;
        const NumericKeyFilter::Verdict verdict = filter_->judge(text[i], kept.isEmpty());
        if (verdict == NumericKeyFilter::Verdict::Accept) {
            kept += text[i];
            if (i < cursor) ++keptBeforeCursor;
        }
        beep = beep || verdict == NumericKeyFilter::Verdict::DropWithBeep;
    }
    if (beep) filter_->refuse();
    text = kept;
    cursor = keptBeforeCursor;
    // Always acceptable: whatever is left is what typing would have left.
    return Acceptable;
}

}  // namespace galopex
