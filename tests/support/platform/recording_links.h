#pragma once
// Keeps the links it is asked to open, in order.

#include "platform/link_opener.h"

#include <QUrl>

#include <vector>

class RecordingLinks final : public LinkOpener {
public:
    void open(const QUrl& url) override { opened.push_back(url); }

    std::vector<QUrl> opened;
};
