#pragma once
// Calls in the order they were made, shared by the doubles of one test.

#include <QStringList>

using CallLog = QStringList;
