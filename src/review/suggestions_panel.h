#pragma once
// The floating panel that shows the review popup and the action windows: a frameless tool window
// above other apps, transparent around its rounded content, created anew for each showing. Its
// leaving state (set when its fade-out starts) comes from PanelWindow: a leaving panel refuses
// the focus and drops every key.

#include "ui/panel_window.h"

class SuggestionsPanel : public PanelWindow {
    Q_OBJECT
public:
    static constexpr qreal cornerRadius = 10;

    explicit SuggestionsPanel(QWindow* parent = nullptr);

    // Gives the window its size and cuts its corners (without a compositor the transparent
    // corners would show).
    void setContentSize(QSize size);
};
