// The issues to underline in a 20,000-unit field of 300 paragraphs with 500 issues, against a plain
// paragraph split of the same text: the overlays ask for them on every refresh (four times a
// second), so they must stay close to the split they start from. Exits non-zero when they take
// more than three splits.

#include "bench_ratio.h"
#include "support/inline/editor_session_fixture.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>

namespace {

constexpr double targetRatio = 3.0;
constexpr int paragraphCount = 300;
constexpr int issueCount = 500;

InlineIssue issueAt(qint64 location, const QString& original)
{
    InlineIssue issue;
    issue.id = QUuid::createUuid();
    issue.range = {location, original.size()};
    issue.original = original;
    issue.replacement = original.toUpper();
    return issue;
}

// 300 paragraphs of about 66 units, the last one filled up to 20,000 units; the first 200
// paragraphs hold two issues, the rest one.
struct Field {
    Field()
    {
        QStringList paragraphs;
        for (int i = 0; i < paragraphCount; ++i)
            paragraphs
                << QStringLiteral("Paragraph %1 says teh same thing in other wrods, once again.").arg(i, 3, 10, QChar(u'0'));
        text = paragraphs.join(u'\n');
        text += QString(20000 - text.size(), u'z');
        fixture.field.setText(text);
        const SuggestionSteeringContext steering = EditorSession::inlineSteering(SuggestionSteeringContext());
        int index = 0;
        for (const Paragraph& paragraph : Paragraph::split(text)) {
            std::vector<InlineIssue> found{issueAt(paragraph.text.indexOf(u"teh"), u"teh"_qs)};
            if (index++ < issueCount - paragraphCount)
                found.push_back(issueAt(paragraph.text.indexOf(u"wrods"), u"wrods"_qs));
            fixture.memory.remember(found, std::nullopt, paragraph.text, steering, fixture.offered);
        }
        session = fixture.makeSession();
        session->attach(std::nullopt);
    }
    EditorSessionFixture fixture;
    QString text;
    std::unique_ptr<EditorSession> session;
};

Field& field()
{
    static Field made;
    return made;
}

void visibleIssues(benchmark::State& state)
{
    Field& shared = field();
    for (auto _ : state)
        benchmark::DoNotOptimize(shared.session->visibleIssues());
    state.counters["issues"] = double(shared.session->visibleIssues().size());
}
BENCHMARK(visibleIssues)->Unit(benchmark::kMicrosecond);

void paragraphSplit(benchmark::State& state)
{
    // The split keeps its last answer: two texts in turn make every round a split of its own.
    const std::array<QString, 2> texts{field().text, field().text + u' '};
    std::size_t turn = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Paragraph::split(texts[turn++ % 2]));
}
BENCHMARK(paragraphSplit)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const auto best = bench_ratio::runBestOfEach(argc, argv);
    if (!best)
        return 1;
    const double shown = bench_ratio::bestOf(*best, "visibleIssues");
    const double split = bench_ratio::bestOf(*best, "paragraphSplit");
    if (shown <= 0 || split <= 0) {
        std::printf("inline issues: both benchmarks must run to compute the ratio\n");
        return 1;
    }
    const double ratio = shown / split;
    std::printf("issues to underline / paragraph split of a %lld-unit field (best of each): %.2f (target at most %.1f)\n",
                static_cast<long long>(field().text.size()), ratio, targetRatio);
    return ratio <= targetRatio ? 0 : 1;
}
