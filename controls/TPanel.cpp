// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/TPanel.h"

#include "controls/FocusNavigation.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace controls {

TPanel::TPanel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    BevelsChanged();
}

void TPanel::AnnounceCaption(std::string_view utf8Caption)
{
    setText(QString::fromUtf8(utf8Caption.data(), qsizetype(utf8Caption.size())));
    // Each caption is presented as the panel's notification appearing
    // again: that is how an AT-SPI screen reader learns of a text it should
    // read out although the focus is elsewhere, the way a web page's alert
    // reaches it (a label's change of name is read only while it has the
    // focus, and a panel never has it when a caption is set). Also when the
    // caption is the one already shown: it is the answer to what was just
    // asked.
    if (QAccessible::isActive() && !text().isEmpty()) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void TPanel::SetBevelInner(TBevelCut cut)
{
    bevelInner = cut;
    BevelsChanged();
}

void TPanel::SetBevelOuter(TBevelCut cut)
{
    bevelOuter = cut;
    BevelsChanged();
}

void TPanel::SetBevelWidth(int width)
{
    bevelWidth = qMax(0, width);
    BevelsChanged();
}

void TPanel::BevelsChanged()
{
    // The caption lives inside the bevels. As the label's contents margins
    // they also keep a new caption's repaint to the inside, so the bevels are
    // not drawn again for every verdict.
    const int inset = bevelWidth * ((bevelOuter != bvNone) + (bevelInner != bvNone));
    setContentsMargins(inset, inset, inset, inset);
    update();
}

void TPanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    painter.fillRect(event->rect(), colours.button());

    const QRect area = contentsRect();
    if (!area.contains(event->rect())) {
        // The outer bevel first, then the inner one right inside it.
        QRect bevel = rect();
        for (const TBevelCut cut : {bevelOuter, bevelInner}) {
            if (cut == bvNone)
                continue;
            qDrawShadePanel(&painter, bevel, colours, cut == bvLowered, bevelWidth);
            bevel.adjust(bevelWidth, bevelWidth, -bevelWidth, -bevelWidth);
        }
    }

    // One line, centred across and centred on the font's height down; a
    // caption wider than the space is cut at the bevels on both sides.
    const int lineHeight = fontMetrics().height();
    const QRect line(
        area.left(), area.top() + (area.height() - lineHeight) / 2, area.width(), lineHeight);
    painter.setClipRect(area);
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text());
}

void TPanel::keyPressEvent(QKeyEvent *event)
{
    if (HandleArrowNavigation(this, event))
        return;
    QLabel::keyPressEvent(event);
}

} // namespace controls
