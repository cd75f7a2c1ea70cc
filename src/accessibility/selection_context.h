#pragma once
// A selection read from the front app. The app shell only passes it on.

#include <QString>

enum class SelectionAction { check, translate, pronounce };

struct SelectionContext {
    qsizetype location = 0;
    qsizetype length = 0;
};
