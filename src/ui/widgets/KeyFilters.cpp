#include "ui/widgets/KeyFilters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/widgets/NumericTextValidator.h"

namespace galopex {

namespace {

constexpr char16_t kBackspace = 0x08;
constexpr char16_t kEscape = 0x1b;
constexpr char16_t kCarriageReturn = 0x0d;

// A shortcut (Ctrl+A, Ctrl+V, …) comes with a modifier or as a control character; the box
// handles it, and what it pastes goes through the validator.
bool isShortcut(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
    const char16_t c = key.text().at(0).unicode();
    return c < 0x20 && c != kBackspace && c != kEscape && c != kCarriageReturn;
}

// Keys that move the focus or the cursor, and shortcuts, are not typing, whatever text Qt
// gives them.
bool movesOnly(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return true;
        default:
            return key.text().isEmpty() || isShortcut(key);
    }
}

}  // namespace

NumericKeyFilter* NumericKeyFilter::install(QLineEdit* box, Kind kind) {
    auto* filter = new NumericKeyFilter(kind, box);
    box->installEventFilter(filter);
    box->setValidator(new NumericTextValidator(filter, box));
    return filter;
}

void NumericKeyFilter::refuse() {
    QApplication::beep();
    emit refused();
}

NumericKeyFilter::Verdict NumericKeyFilter::judge(QChar typed, bool boxEmpty) const {
    const char16_t c = typed.unicode();
    if ((c >= u'0' && c <= u'9') || c == kBackspace || c == kEscape) return Verdict::Accept;
    if (c == kCarriageReturn && kind_ == Kind::DigitsAndEnter) return Verdict::Accept;
    if ((c == u'+' || c == u'-') && kind_ == Kind::Signed)
        return boxEmpty ? Verdict::Accept : Verdict::Drop;
    return Verdict::DropWithBeep;
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (movesOnly(key)) return false;
    // Enter comes as the keypad's Enter too; both type a carriage return.
    QChar character = key.text().at(0);
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        character = QChar(kCarriageReturn);
    const auto* box = qobject_cast<const QLineEdit*>(watched);
    const Verdict verdict = judge(character, box == nullptr || box->text().isEmpty());
    emit typed();
    if (verdict == Verdict::DropWithBeep) refuse();
    return verdict != Verdict::Accept;
}

}  // namespace galopex
