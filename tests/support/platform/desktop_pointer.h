#pragma once
// The pointer of the test desktop, moved and clicked through XTest as a user would.

#include <QPoint>

// Moves the pointer to `at` (screen pixels) and clicks the button (1 left, 3 right).
void clickAt(QPoint at, unsigned button = 1);
// Moves the pointer to `at` without a click.
void moveTo(QPoint at);
