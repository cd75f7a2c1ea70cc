/*
 * Turns a fixed table of texts into drafts dated around a given time, and tells by id whether a
 * draft came from that table. Both functions read the same table, so a sample added there is known
 * to both.
 */
#include "write/sample_drafts.h"

#include <array>

namespace {

struct Sample {
    const char* id;
    Draft::Format format;
    const char16_t* text;
};

// The mistakes in these texts are wanted: they are what a check is meant to find. An id must not
// change, or contains() would no longer know the drafts made with the old one.
const std::array<Sample, 3> samples{{
    {"5a3e2c1d-0001-4d7a-9b1e-7d0c2f6a1b01", Draft::Format::plain,
     u"An email to try Write on\n"
     u"\n"
     u"Hi Maya,\n"
     u"\n"
     u"Thanks for sending teh slides yesterday. I has read them and they look good for me. Could we discuss about the "
     u"budget on Thursday? I dont think we need alot of changes.\n"
     u"\n"
     u"Best,\n"
     u"Daniel"},
    {"5a3e2c1d-0002-4d7a-9b1e-7d0c2f6a1b02", Draft::Format::markdown,
     u"# A Markdown checklist\n"
     u"\n"
     u"- [ ] Book teh hotel before Friday\n"
     u"- [ ] Ask the front desk when we can recieve the keys\n"
     u"- [x] Renew the passports\n"
     u"\n"
     u"We dont need alot of luggage, **one bag each** is enough."},
    {"5a3e2c1d-0003-4d7a-9b1e-7d0c2f6a1b03", Draft::Format::plain,
     u"A message that sounds too sharp\n"
     u"\n"
     u"Send me the report ASAP. I dont understand why it is late again, this is the third time this month."},
}};

}  // namespace

namespace sample_drafts {

std::vector<Draft> drafts(const QDateTime& now)
{
    std::vector<Draft> result;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // One second apart, so that sorting by date keeps the table's order: the third sample is
        // dated two seconds before `now`.
        const QDateTime at = now.addSecs(-qint64(i));
        result.push_back(Draft{.id = QUuid::fromString(QLatin1String(samples[i].id)),
                               .text = QString::fromUtf16(samples[i].text),
                               .format = samples[i].format,
                               .created = at,
                               .modified = at,
                               .profileID = std::nullopt,
                               .images = {}});
    }
    return result;
}

bool contains(const QUuid& id)
{
    // Compares ids alone, so the draft's text, format and dates play no part.
    return std::any_of(samples.begin(), samples.end(),
                       [&id](const Sample& sample) { return QUuid::fromString(QLatin1String(sample.id)) == id; });
}

}  // namespace sample_drafts
