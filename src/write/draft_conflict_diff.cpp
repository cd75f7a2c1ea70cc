#include "write/draft_conflict_diff.h"

#include "common/icu_text.h"

#include <algorithm>

namespace draft_conflict {

std::vector<Run> runs(QStringView text)
{
    std::vector<Run> result;
    const std::vector<qsizetype> bounds = icu_text::graphemeBoundaries(text);
    // Prose has a run for every three or so characters: reserved, a long draft's runs are not
    // moved again and again as they grow (memory reserved and never used is never touched).
    result.reserve(bounds.size() / 2 + 1);
    // Each run's text is copied once, when the next character ends it.
    qsizetype runStart = 0;
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        const bool whitespace = icu_text::isWhiteSpace(icu_text::codePointAt(text, bounds[i]));
        if (!result.empty() && whitespace == result.back().whitespace)
            continue;
        if (!result.empty())
            result.back().text = text.mid(runStart, bounds[i] - runStart).toString();
        runStart = bounds[i];
        result.push_back(Run{.text = {}, .whitespace = whitespace});
    }
    if (!result.empty())
        result.back().text = text.mid(runStart, bounds.back() - runStart).toString();
    return result;
}

Changes diff(const std::vector<Run>& older, const std::vector<Run>& newer)
{
    // Compared in one normal form, so that canonically equal runs match; most runs are equal as
    // they stand, and only the others are normalised.
    const auto same = [](const Run& one, const Run& other) {
        return one.text == other.text
            || one.text.normalized(QString::NormalizationForm_C) == other.text.normalized(QString::NormalizationForm_C);
    };
    const std::vector<Run>& a = older;
    const std::vector<Run>& b = newer;
    const auto n = qsizetype(a.size());
    const auto m = qsizetype(b.size());
    const qsizetype max = n + m;
    // The furthest x of each diagonal k (at k + offset); before each step d its diagonals -d…d
    // are kept (at k + d) for the way back. Step d reaches diagonals -d - 1…d + 1 only, so the
    // diagonals grow with the steps: a few changes between long drafts take a few steps, and
    // diagonals for every run of both would be mostly untouched memory, cleared at each diff.
    qsizetype offset = 0;
    std::vector<qsizetype> furthest(1, 0);
    std::vector<std::vector<qsizetype>> trace;
    qsizetype steps = 0;
    for (qsizetype d = 0; d <= max; ++d) {
        if (offset < d + 1) {
            const qsizetype grown = std::max<qsizetype>(2 * offset, 32);
            std::vector<qsizetype> wider(std::size_t(2 * grown + 1), 0);
            std::copy(furthest.begin(), furthest.end(), wider.begin() + (grown - offset));
            furthest = std::move(wider);
            offset = grown;
        }
        trace.emplace_back(furthest.begin() + (offset - d), furthest.begin() + (offset + d + 1));
        bool done = false;
        for (qsizetype k = -d; k <= d; k += 2) {
            const bool down = k == -d || (k != d && furthest[k - 1 + offset] < furthest[k + 1 + offset]);
            qsizetype x = down ? furthest[k + 1 + offset] : furthest[k - 1 + offset] + 1;
            qsizetype y = x - k;
            while (x < n && y < m && same(a[std::size_t(x)], b[std::size_t(y)])) {
                ++x;
                ++y;
            }
            furthest[k + offset] = x;
            if (x >= n && y >= m) {
                done = true;
                break;
            }
        }
        if (done) {
            steps = d;
            break;
        }
    }

    // Walk back from the end through the saved steps.
    Changes changes;
    qsizetype x = n;
    qsizetype y = m;
    for (qsizetype d = steps; d > 0; --d) {
        const std::vector<qsizetype>& before = trace[std::size_t(d)];
        const auto at = [&before, d](qsizetype diagonal) { return before[std::size_t(diagonal + d)]; };
        const qsizetype k = x - y;
        const bool down = k == -d || (k != d && at(k - 1) < at(k + 1));
        const qsizetype previousK = down ? k + 1 : k - 1;
        const qsizetype previousX = at(previousK);
        const qsizetype previousY = previousX - previousK;
        if (down)
            changes.inserted.insert(std::size_t(previousY));
        else
            changes.removed.insert(std::size_t(previousX));
        x = previousX;
        y = previousY;
    }
    return changes;
}

QString highlighted(const std::vector<Run>& runs, const std::set<std::size_t>& changed, const QString& tint)
{
    QString html;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        QString text = runs[i].text.toHtmlEscaped();
        text.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
        text.replace(u'\n', QLatin1String("<br>"));
        text.replace(u'\r', QLatin1String("<br>"));
        if (!runs[i].whitespace && changed.contains(i))
            html += QStringLiteral("<span style=\"background-color:%1\"><b>%2</b></span>").arg(tint, text);
        else
            html += text;
    }
    return QStringLiteral("<span style=\"white-space:pre-wrap\">%1</span>").arg(html);
}

}  // namespace draft_conflict
