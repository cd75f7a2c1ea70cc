#pragma once
// A double of the shortcut status;
// it records what it was asked and answers what the test set.

#include "settings/hotkey_status.h"

#include <QMap>

class FakeHotkeyStatus final : public HotkeyStatus {
public:
    QMap<QString, QString> problems() const override { return problemTexts; }
    void refresh() override { ++refreshes; }
    QMap<QString, QString> problemTexts;
    int refreshes = 0;
};
