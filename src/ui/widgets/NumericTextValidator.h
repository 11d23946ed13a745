#pragma once

#include <QValidator>

class QLineEdit;

namespace galopex {

class NumericKeyFilter;

// The paste side of a numeric box's key filter: text that arrives without keys (the context
// menu's paste, Ctrl+V, a drop) is taken character by character as if typed. Refused
// characters are left out, with the filter's beep; the rest stays in place. A box whose value
// was shown with a minus sign (a number from a file, which no key could type) keeps the sign
// while its digits are edited, until the sign itself is deleted.
class NumericTextValidator : public QValidator {
    Q_OBJECT

  public:
    NumericTextValidator(NumericKeyFilter* filter, QObject* parent);

    // Sets the text of `box` as shown from a file, sign included.
    static void showNumber(QLineEdit* box, const QString& text);

    State validate(QString& text, int& cursor) const override;

  private:
    NumericKeyFilter* filter_;
};

}  // namespace galopex
