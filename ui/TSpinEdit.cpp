// SPDX-License-Identifier: MIT
// The spin editor: a line-edit frame painted by the style, the value drawn inside it, and two
// arrow buttons at the right end.
#include "ui/TSpinEdit.h"

#include "ui/TEditButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QWheelEvent>
#include <algorithm>
#include <mutex>

namespace {

// The same margins a QLineEdit keeps around its text, so that both kinds of field line up.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;
constexpr int kPageSteps = 10;

TEditButton* MakeSpinButton(QWidget* parent, const char* name, Qt::ArrowType arrow) {
    auto* button = new TEditButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // The arrows say nothing to a screen reader; their names do.
    const bool up = arrow == Qt::UpArrow;
    button->setAccessibleName(up ? TSpinEdit::tr("Step up") : TSpinEdit::tr("Step down"));
    button->setAccessibleDescription(up ? TSpinEdit::tr("Raises the value by one.")
                                        : TSpinEdit::tr("Lowers the value by one."));
    return button;
}

// A plain widget would be announced as an unnamed filler; this one is a spin box whose value
// a screen reader reads and can set.
class TSpinEditAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TSpinEditAccessible(TSpinEdit* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return QString::number(Spin()->value());
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return Spin()->value(); }
    QVariant minimumValue() const override { return Spin()->minimum(); }
    QVariant maximumValue() const override { return Spin()->maximum(); }
    QVariant minimumStepSize() const override { return 1; }

    // As the user could set it: within the range, and not while the editor is disabled.
    void setCurrentValue(const QVariant& value) override {
        if (Spin()->isEnabled())
            Spin()->setValue(std::clamp(value.toInt(), Spin()->minimum(), Spin()->maximum()));
    }

private:
    TSpinEdit* Spin() const { return static_cast<TSpinEdit*>(widget()); }
};

QAccessibleInterface* SpinEditAccessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String("TSpinEdit") && object->isWidgetType())
        return new TSpinEditAccessible(static_cast<TSpinEdit*>(object));
    return nullptr;
}

} // namespace

TSpinEdit::TSpinEdit(QWidget* parent)
    : QWidget(parent), m_downButton(MakeSpinButton(this, "DownButton", Qt::DownArrow)),
      m_upButton(MakeSpinButton(this, "UpButton", Qt::UpArrow)) {
    setFocusPolicy(Qt::WheelFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(SpinEditAccessibleFor); });

    // A click on a button focuses the editor, so that the keys go on from where the mouse was.
    const auto takeFocus = [this] {
        if (focusPolicy() & Qt::ClickFocus)
            setFocus(Qt::MouseFocusReason);
    };
    connect(m_downButton, &TEditButton::pressed, this, takeFocus);
    connect(m_upButton, &TEditButton::pressed, this, takeFocus);
    connect(m_downButton, &TEditButton::clicked, this, [this] { stepBy(-1); });
    connect(m_upButton, &TEditButton::clicked, this, [this] { stepBy(1); });
    UpdateButtons();
}

void TSpinEdit::setValue(int value) {
    if (value == m_value)
        return;
    m_value = value;
    UpdateButtons();
    // Only the number changes; the frame and the buttons stay as they are.
    update(TextRect());
    QAccessibleValueChangeEvent announcement(this, m_value);
    QAccessible::updateAccessibility(&announcement);
    emit valueChanged(m_value);
}

void TSpinEdit::setMinimum(int minimum) {
    m_minimum = minimum;
    m_maximum = std::max(m_maximum, minimum);
    UpdateButtons();
    updateGeometry();
}

void TSpinEdit::setMaximum(int maximum) {
    m_maximum = maximum;
    m_minimum = std::min(m_minimum, maximum);
    UpdateButtons();
    updateGeometry();
}

void TSpinEdit::stepBy(int steps) {
    // 64-bit sums: neither the value nor the steps are bounded by the range.
    const qint64 target = qint64{m_value} + steps;
    if (steps > 0 && m_value < m_maximum)
        setValue(m_value < m_minimum ? m_minimum
                                     : static_cast<int>(std::min<qint64>(target, m_maximum)));
    else if (steps < 0 && m_value > m_minimum)
        setValue(m_value > m_maximum ? m_maximum
                                     : static_cast<int>(std::max<qint64>(target, m_minimum)));
}

QSize TSpinEdit::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = std::max(metrics.horizontalAdvance(QString::number(m_minimum)),
                                   metrics.horizontalAdvance(QString::number(m_maximum)));
    const QSize contents(textWidth + 2 * kHorizontalMargin + 2 * ButtonWidth(),
                         std::max(metrics.height(), 14) + 2 * kVerticalMargin);
    QStyleOptionFrame option;
    InitStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, this);
}

void TSpinEdit::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionFrame option;
    InitStyleOption(&option);
    painter.drawPrimitive(QStyle::PE_PanelLineEdit, option);

    // The text cannot be edited, so instead of a caret the focus shows as selected text, the
    // way a spin box shows its value after it was tabbed to.
    const QString text = QString::number(m_value);
    const QRect area = TextRect();
    const QFontMetrics metrics = fontMetrics();
    QRect textArea = QStyle::alignedRect(
        layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
        QSize(std::min(metrics.horizontalAdvance(text), area.width()), metrics.height()), area);
    painter.setClipRect(area);
    QPalette::ColorRole role = QPalette::Text;
    if (hasFocus() && isEnabled()) {
        painter.fillRect(textArea, palette().brush(QPalette::Highlight));
        role = QPalette::HighlightedText;
    }
    painter.drawItemText(textArea, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), text,
                         role);
}

void TSpinEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutButtons();
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        stepBy(1);
        break;
    case Qt::Key_Down:
        stepBy(-1);
        break;
    case Qt::Key_PageUp:
        stepBy(kPageSteps);
        break;
    case Qt::Key_PageDown:
        stepBy(-kPageSteps);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TSpinEdit::wheelEvent(QWheelEvent* event) {
    // Fine-grained wheels and touchpads deliver parts of a notch: add them up to whole steps.
    m_wheelDelta += event->angleDelta().y();
    const int steps = m_wheelDelta / QWheelEvent::DefaultDeltasPerStep;
    m_wheelDelta -= steps * QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0)
        stepBy(steps);
    event->accept();
}

void TSpinEdit::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    m_wheelDelta = 0;
    update();
}

void TSpinEdit::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
        LayOutButtons();
        updateGeometry();
    }
}

void TSpinEdit::InitStyleOption(QStyleOptionFrame* option) const {
    option->initFrom(this);
    option->rect = rect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    option->features = QStyleOptionFrame::None;
}

int TSpinEdit::FrameWidth() const {
    QStyleOptionFrame option;
    InitStyleOption(&option);
    return option.lineWidth;
}

int TSpinEdit::ButtonWidth() const {
    return std::max(14, fontMetrics().height() + 2);
}

QRect TSpinEdit::TextRect() const {
    QStyleOptionFrame option;
    InitStyleOption(&option);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    area.setRight(std::min(area.right(), m_downButton->geometry().left() - 1));
    return area.adjusted(kHorizontalMargin, kVerticalMargin, -kHorizontalMargin, -kVerticalMargin);
}

void TSpinEdit::LayOutButtons() {
    const int frame = FrameWidth();
    const QRect inner = rect().adjusted(frame, frame, -frame, -frame);
    const int width = ButtonWidth();
    m_upButton->setGeometry(inner.right() - width + 1, inner.top(), width, inner.height());
    m_downButton->setGeometry(inner.right() - 2 * width + 1, inner.top(), width, inner.height());
}

void TSpinEdit::UpdateButtons() {
    m_downButton->setEnabled(m_value > m_minimum);
    m_upButton->setEnabled(m_value < m_maximum);
}
