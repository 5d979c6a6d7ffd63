// SPDX-License-Identifier: MIT
// The number-plate field with its two text buttons and the rule for the characters it takes.
#include "ui/TButtonEdit.h"

#include "core/plate_text.h"
#include "ui/TEditButton.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStyleOptionFrame>
#include <QValidator>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr int kDefaultButton = 0;

// Characters a plate can store: each has a windows-1252 byte, and none is the zero byte, which
// would end the plate in the profile. QLineEdit applies the validator to every edit by the
// user, but not to setText(), so the program may still show any plate a profile holds.
// The validator also remembers the first character it last refused, for the message that
// follows the refusal.
class PlateValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        m_refused.reset();
        if (input.size() > TButtonEdit::kMaxCharacters)
            return Invalid;
        const QList<uint> characters = input.toUcs4();
        const auto unstorable = std::find_if(characters.begin(), characters.end(), [](uint c) {
            return c == 0 || !quellory::PlateByteFromChar(static_cast<char32_t>(c)).has_value();
        });
        if (unstorable == characters.end())
            return Acceptable;
        m_refused = static_cast<char32_t>(*unstorable);
        return Invalid;
    }

    // The character the last validation refused, once: a refusal for length comes without a
    // validation, and must not be taken for an earlier one.
    std::optional<char32_t> TakeRefused() const { return std::exchange(m_refused, std::nullopt); }

private:
    mutable std::optional<char32_t> m_refused;
};

// The character as the message shows it: itself in quotes, or its code where it has no glyph.
QString Quoted(char32_t character) {
    const QString text = QString::fromUcs4(&character, 1);
    if (QChar::isPrint(character) && !QChar::isSpace(character))
        return QCoreApplication::translate("TButtonEdit", "“%1”").arg(text);
    return QCoreApplication::translate("TButtonEdit", "The character U+%1")
        .arg(QString::number(uint{character}, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

QString RefusalReason(std::optional<char32_t> character) {
    if (character)
        return QCoreApplication::translate("TButtonEdit", "%1 cannot be stored in a number plate")
            .arg(Quoted(*character));
    return QCoreApplication::translate("TButtonEdit", "A number plate holds at most %1 characters")
        .arg(TButtonEdit::kMaxCharacters);
}

TEditButton* MakeTextButton(TButtonEdit* edit, int index, const QString& caption,
                            const QString& toolTip) {
    auto* button = new TEditButton(edit);
    button->setObjectName(QStringLiteral("Button%1").arg(index));
    button->setText(caption);
    button->setToolTip(toolTip);
    QObject::connect(button, &TEditButton::clicked, edit,
                     [edit, index] { emit edit->buttonClicked(index); });
    return button;
}

} // namespace

TButtonEdit::TButtonEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(kMaxCharacters);
    auto* validator = new PlateValidator(this);
    setValidator(validator);
    // Qt refuses an edit for either rule without a word: say which rule it was.
    connect(this, &QLineEdit::inputRejected, this,
            [this, validator] { emit inputRefused(RefusalReason(validator->TakeRefused())); });
    setAlignment(Qt::AlignCenter);

    // The plate marks F and R stay as they are in every language, as Alt+R does.
    m_buttons = {MakeTextButton(this, 0, QStringLiteral("F"), tr("Preview a front plate (white)")),
                 MakeTextButton(this, 1, QStringLiteral("R"), tr("Preview a rear plate (yellow)"))};
    m_buttons[kDefaultButton]->setDefault(true);
    // Enter is F's key inside the field; R has one of its own, as a dialog's buttons have access
    // keys, so that the keyboard reaches both. Its tooltip names it, as the actions' tooltips do.
    TEditButton* rear = m_buttons[1];
    rear->setShortcut(QKeySequence(Qt::ALT | Qt::Key_R));
    rear->setToolTip(QStringLiteral("%1 (%2)").arg(
        rear->toolTip(), rear->shortcut().toString(QKeySequence::NativeText)));
    LayOutButtons();
}

QAbstractButton* TButtonEdit::button(int index) const {
    return index >= 0 && index < static_cast<int>(m_buttons.size()) ? m_buttons[index] : nullptr;
}

void TButtonEdit::keyPressEvent(QKeyEvent* event) {
    const bool plainEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (plainEnter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // The default button shows itself pressed, like a dialog's default button on Enter.
        m_buttons[kDefaultButton]->animateClick();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TButtonEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    LayOutButtons();
}

void TButtonEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        LayOutButtons();
}

int TButtonEdit::ButtonWidth() const {
    int width = fontMetrics().height() + 4;
    for (const TEditButton* button : m_buttons)
        width = std::max(width, button->fontMetrics().horizontalAdvance(button->text()) + 8);
    return width;
}

void TButtonEdit::LayOutButtons() {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int frame = option.lineWidth;
    const QRect inner = rect().adjusted(frame, frame, -frame, -frame);
    const int width = ButtonWidth();
    m_buttons[0]->setGeometry(inner.left(), inner.top(), width, inner.height());
    m_buttons[1]->setGeometry(inner.right() - width + 1, inner.top(), width, inner.height());
    // Equal margins on both sides keep the centred text in the middle of the whole field.
    const QMargins margins(width + 1, 0, width + 1, 0);
    if (textMargins() != margins)
        setTextMargins(margins);
}
