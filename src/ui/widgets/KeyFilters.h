#pragma once

#include <QObject>

class QLineEdit;

namespace galopex {

// The key filter of the program's numeric boxes. Keys that type a character are checked; the
// rest (arrows, Tab, Delete, modifiers, the editing shortcuts such as Ctrl+A/C/V/X/Z) go
// through untouched. A refused character is dropped
// with the system beep, except a sign typed into a box that already holds text, which is
// dropped silently.
class NumericKeyFilter : public QObject {
    Q_OBJECT

  public:
    enum class Kind {
        Digits,          // 0..9, Backspace, Escape
        DigitsAndEnter,  // the same and Enter
        Signed,          // the same as Digits, and "+" or "-" while the box is empty
    };

    explicit NumericKeyFilter(Kind kind, QObject* parent = nullptr)
        : QObject(parent), kind_(kind) {}

    // Filters `box` with a filter of `kind` that the box owns: typed keys, and pasted text
    // character by character as if typed (NumericTextValidator).
    static NumericKeyFilter* install(QLineEdit* box, Kind kind);

    enum class Verdict { Accept, Drop, DropWithBeep };
    Verdict judge(QChar typed, bool boxEmpty) const;
    // The beep and refused() of a refused character.
    void refuse();

  signals:
    // A character key was pressed in the box, whether it was accepted or refused.
    void typed();
    // A character was refused with a beep.
    void refused();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Kind kind_;
};

}  // namespace galopex
