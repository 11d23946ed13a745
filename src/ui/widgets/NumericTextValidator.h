#pragma once

#include <QValidator>

namespace galopex {

class NumericKeyFilter;

// The paste side of a numeric box's key filter: text that arrives without keys (the context
// menu's paste, Ctrl+V, a drop) is taken character by character as if typed. Refused
// characters are left out, with the filter's beep; the rest stays in place.
class NumericTextValidator : public QValidator {
    Q_OBJECT

  public:
    NumericTextValidator(NumericKeyFilter* filter, QObject* parent);

    State validate(QString& text, int& cursor) const override;

  private:
    NumericKeyFilter* filter_;
};

}  // namespace galopex
