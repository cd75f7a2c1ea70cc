#include "write/draft_conflict_diff.h"

#include "common/icu_text.h"

#include <algorithm>

namespace draft_conflict {

std::vector<Run> runs(QStringView text)
{
    std::vector<Run> result;
    const std::vector<qsizetype> bounds = icu_text::graphemeBoundaries(text);
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        const QStringView character = text.mid(bounds[i], bounds[i + 1] - bounds[i]);
        const bool whitespace = icu_text::isWhiteSpace(icu_text::codePointAt(character, 0));
        if (result.empty() || result.back().whitespace != whitespace)
            result.push_back(Run{.text = {}, .whitespace = whitespace});
        result.back().text += character;
    }
    return result;
}

Changes diff(const std::vector<Run>& older, const std::vector<Run>& newer)
{
    // Compared in one normal form, so that canonically equal runs match.
    const auto normalised = [](const std::vector<Run>& list) {
        std::vector<QString> texts;
        texts.reserve(list.size());
        for (const Run& run : list)
            texts.push_back(run.text.normalized(QString::NormalizationForm_C));
        return texts;
    };
    const std::vector<QString> a = normalised(older);
    const std::vector<QString> b = normalised(newer);
    const auto n = qsizetype(a.size());
    const auto m = qsizetype(b.size());
    const qsizetype max = n + m;
    const qsizetype offset = max + 1;
    // The furthest x of each diagonal k (at k + offset); before each step d its diagonals -d…d
    // are kept (at k + d) for the way back.
    std::vector<qsizetype> furthest(std::size_t(2 * max + 3), 0);
    std::vector<std::vector<qsizetype>> trace;
    qsizetype steps = 0;
    for (qsizetype d = 0; d <= max; ++d) {
        trace.emplace_back(furthest.begin() + (offset - d), furthest.begin() + (offset + d + 1));
        bool done = false;
        for (qsizetype k = -d; k <= d; k += 2) {
            const bool down = k == -d || (k != d && furthest[k - 1 + offset] < furthest[k + 1 + offset]);
            qsizetype x = down ? furthest[k + 1 + offset] : furthest[k - 1 + offset] + 1;
            qsizetype y = x - k;
            while (x < n && y < m && a[std::size_t(x)] == b[std::size_t(y)]) {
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
