// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

#include <string_view>

namespace controls {

// A panel that shows one line of text. It draws an outer and an inner bevel of
// BevelWidth pixels each (a spacing bevel is drawn raised, like a raised
// one), fills the rest with the button-face colour, and centres
// its caption on one line, cut off at the bevels when too long. Tab skips
// it, but the arrow keys can bring the focus to it. To assistive technology
// it is a notification (PanelAccessible): every caption announced is read
// out.
class TPanel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)

public:
    enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
    Q_ENUM(TBevelCut)

    explicit TPanel(QWidget *parent = nullptr);

    // Shows a UTF-8 caption, as setText does, and has assistive technology
    // read it out, also when it is the caption already shown. setText alone
    // raises no more than a label's change of name, which a screen reader
    // reads out only while the label has the focus, and the panel never has
    // it when a caption is set.
    void AnnounceCaption(std::string_view utf8Caption);

    TBevelCut BevelInner() const { return bevelInner; }
    void SetBevelInner(TBevelCut cut);
    TBevelCut BevelOuter() const { return bevelOuter; }
    void SetBevelOuter(TBevelCut cut);
    int BevelWidth() const { return bevelWidth; }
    void SetBevelWidth(int width);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BevelsChanged();

    TBevelCut bevelInner = bvNone;
    TBevelCut bevelOuter = bvRaised;
    int bevelWidth = 1;
};

} // namespace controls
