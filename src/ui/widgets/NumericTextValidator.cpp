#include "ui/widgets/NumericTextValidator.h"

#include "ui/widgets/KeyFilters.h"

namespace galopex {

NumericTextValidator::NumericTextValidator(NumericKeyFilter* filter, QObject* parent)
    : QValidator(parent), filter_(filter) {}

QValidator::State NumericTextValidator::validate(QString& text, int& cursor) const {
    QString kept;
    int keptBeforeCursor = 0;
    bool beep = false;
    for (int i = 0; i < text.size(); ++i) {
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
