// SPDX-License-Identifier: MIT
// The number-plate field with its two text buttons and the rule for the characters it takes.
#include "ui/TButtonEdit.h"

#include "core/plate_text.h"
#include "ui/TEditButton.h"

#include <QKeyEvent>
#include <QStyleOptionFrame>
#include <QValidator>
#include <algorithm>

namespace {

constexpr int kDefaultButton = 0;

// Characters a plate can store: each has a windows-1252 byte, and none is the zero byte, which
// would end the plate in the profile. QLineEdit applies the validator to every edit by the
// user, but not to setText(), so the program may still show any plate a profile holds.
class PlateValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        if (input.size() > TButtonEdit::MaxCharacters)
            return Invalid;
        const QList<uint> characters = input.toUcs4();
        const bool storable = std::all_of(characters.begin(), characters.end(), [](uint c) {
            return c != 0 && quellory::PlateByteFromChar(static_cast<char32_t>(c)).has_value();
        });
        return storable ? Acceptable : Invalid;
    }
};

TEditButton* MakeTextButton(TButtonEdit* edit, int index, const QString& caption) {
    auto* button = new TEditButton(edit);
    button->setObjectName(QStringLiteral("Button%1").arg(index));
    button->setText(caption);
    QObject::connect(button, &TEditButton::clicked, edit,
                     [edit, index] { emit edit->buttonClicked(index); });
    return button;
}

} // namespace

TButtonEdit::TButtonEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(MaxCharacters);
    setValidator(new PlateValidator(this));
    setAlignment(Qt::AlignCenter);

    m_buttons = {MakeTextButton(this, 0, QStringLiteral("F")),
                 MakeTextButton(this, 1, QStringLiteral("R"))};
    m_buttons[kDefaultButton]->setDefault(true);
    layOutButtons();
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
    layOutButtons();
}

void TButtonEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        layOutButtons();
}

int TButtonEdit::buttonWidth() const {
    int width = fontMetrics().height() + 4;
    for (const TEditButton* button : m_buttons)
        width = std::max(width, button->fontMetrics().horizontalAdvance(button->text()) + 8);
    return width;
}

void TButtonEdit::layOutButtons() {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int frame = option.lineWidth;
    const QRect inner = rect().adjusted(frame, frame, -frame, -frame);
    const int width = buttonWidth();
    m_buttons[0]->setGeometry(inner.left(), inner.top(), width, inner.height());
    m_buttons[1]->setGeometry(inner.right() - width + 1, inner.top(), width, inner.height());
    // Equal margins on both sides keep the centred text in the middle of the whole field.
    const QMargins margins(width + 1, 0, width + 1, 0);
    if (textMargins() != margins)
        setTextMargins(margins);
}
