// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

namespace controls {

class TPanel;

// Works around Qt 6.4 having no event for "read this out": a new caption is
// announced as the notification being shown again (ObjectShow). Kept on Qt
// 6.8 and later, where Orca 48 hears it as before; Qt 6.8's
// QAccessibleAnnouncementEvent in its place is heard by Orca 48 too, and can
// take over once no Qt before 6.8 is built for. Not reported upstream.
//
// A panel to assistive technology: a notification, named by its caption and
// described by its accessible description (which says what appears there
// while the caption is still empty). Each new caption is presented as the
// notification appearing again (AnnounceCaption): that is how an AT-SPI
// screen reader learns of a text it should read out although the focus is
// elsewhere, the way a web page's alert reaches it. A label's change of name
// is read only while it has the focus, and a panel never has it when a
// caption is set.
class PanelAccessible : public QAccessibleWidget
{
public:
    explicit PanelAccessible(TPanel *panel);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // Tells assistive technology that `panel` has a caption to be read.
    static void AnnounceCaption(TPanel *panel);
};

} // namespace controls
