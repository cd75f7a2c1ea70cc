/*
 * A single constexpr record names the three keys and serves both directions, so encoding and
 * decoding cannot drift apart when a field changes.
 */
#include "model/draft_image.h"

#include "common/json_record.h"

namespace {

constexpr auto imageJson =
    json::record<DraftImage>(json::objectFirst, json::field("id", &DraftImage::id), json::field("width", &DraftImage::width),
                             json::field("height", &DraftImage::height));

}  // namespace

void to_json(Json& json, const DraftImage& image)
{
    imageJson.encode(json, image);
}

void from_json(const Json& json, DraftImage& image)
{
    imageJson.decode(json, image);
}
