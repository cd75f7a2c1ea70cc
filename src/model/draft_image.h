#pragma once
// One image of a draft: its file name (a UUID text) and its size in pixels. JSON: exactly the
// keys "id", "width" and "height".

#include "common/json.h"

#include <QString>

struct DraftImage {
    QString id;
    qint64 width = 0;
    qint64 height = 0;

    friend bool operator==(const DraftImage&, const DraftImage&) = default;
};

void to_json(Json& json, const DraftImage& image);
void from_json(const Json& json, DraftImage& image);
