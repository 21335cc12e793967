/*
 * Implements the transparent plain-text label. The constructor sets QLabel up for one line of
 * top-left text with no interaction, and keeps QLabel's own mouse handlers running after each
 * moment. Setting the caption, auto-size, width limit or font refits an auto-sized label's width
 * through FitWidth. Painting is left to QLabel unless the text must be elided; then ShownText
 * works out the shortened string and it is drawn directly. Mouse moments become the label's click,
 * double-click, move and leave signals.
 */
#include "platform/Label.h"

#include <QPainter>

#include "platform/Canvas.h"

TLabel::TLabel(QWidget* parent) : MouseControl<QLabel>(parent, QtMouseHandlers::RunAfter)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // Mnemonics are not part of these texts: an ampersand shows as itself.
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void TLabel::SetCaption(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    FitWidth();
}

void TLabel::SetAutoSize(bool on)
{
    autoSize_ = on;
    FitWidth();
}

void TLabel::SetFontColor(unsigned int color)
{
    fontColor_ = color;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(p);
}

void TLabel::SetWidthLimit(int pixels)
{
    // A negative limit becomes 0, which means no limit.
    widthLimit_ = qMax(0, pixels);
    FitWidth();
}

bool TLabel::OverLimit() const
{
    return autoSize_ && widthLimit_ > 0 && QFontMetrics(font()).horizontalAdvance(text()) > widthLimit_;
}

void TLabel::FitWidth()
{
    if (!autoSize_)
        return;
    const QFontMetrics metrics(font());
    // The width is the text's advance, at least 1 so that an empty caption does not give a zero
    // width. For a 300-pixel text and a 200-pixel limit, the label becomes 200 wide, and OverLimit
    // then makes the painting end in an ellipsis.
    const int width = qMax(1, metrics.horizontalAdvance(text()));
    resize(widthLimit_ > 0 ? qMin(width, widthLimit_) : width, metrics.height());
}

void TLabel::SetMiddleElision(bool on, int keptHead, int keptTail)
{
    elideMiddle_ = on;
    keptHead_ = qMax(0, keptHead);
    keptTail_ = qMax(0, keptTail);
    update();
}

QString TLabel::ShownText() const
{
    const QString whole = text();
    const int room = contentsRect().width();
    const QFontMetrics metrics(font());
    if (OverLimit())
        return metrics.elidedText(whole, Qt::ElideRight, room);
    if (!elideMiddle_ || autoSize_ || metrics.horizontalAdvance(whole) <= room)
        return whole;
    const qsizetype headSize = qMin<qsizetype>(keptHead_, whole.size());
    // The tail gets only what the head leaves, so the two never overlap. A 10-character caption
    // with keptHead 4 and keptTail 8 gives a head of 4, a tail of 6 and an empty middle, which
    // falls through to eliding the whole caption.
    const qsizetype tailSize = qMin<qsizetype>(keptTail_, whole.size() - headSize);
    const QString head = whole.left(headSize);
    const QString tail = whole.right(tailSize);
    const QString middle = whole.mid(headSize, whole.size() - headSize - tailSize);
    const int middleRoom = room - metrics.horizontalAdvance(head) - metrics.horizontalAdvance(tail);
    // The middle keeps its start and end ("/ho…ic/"), or at least the ellipsis that tells
    // that something was left out.
    if (!middle.isEmpty() && middleRoom >= metrics.horizontalAdvance(QChar(0x2026)))
        return head + metrics.elidedText(middle, Qt::ElideMiddle, middleRoom) + tail;
    return metrics.elidedText(whole, Qt::ElideMiddle, room);
}

void TLabel::paintEvent(QPaintEvent* event)
{
    if (!OverLimit() && (!elideMiddle_ || autoSize_)) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(contentsRect(), int(alignment()) | Qt::TextSingleLine, ShownText());
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // The width comes from the font's metrics, so a new font refits it.
    if (event->type() == QEvent::FontChange)
        FitWidth();
}

void TLabel::Raise(const MouseMoment& moment)
{
    // A label raises no events of its own for a press or an enter.
    if (moment.kind == MouseMoment::Release && moment.click)
        emit Click();
    else if (moment.kind == MouseMoment::DoublePress && moment.button == Qt::LeftButton)
        emit DoubleClick();
    else if (moment.kind == MouseMoment::Move)
        emit MouseMove(moment.buttons, moment.modifiers, moment.x, moment.y);
    else if (moment.kind == MouseMoment::Leave)
        emit MouseLeave();
}
