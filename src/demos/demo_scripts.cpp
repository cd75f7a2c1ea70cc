/*
 * Builds the timed scenes of the feature demos. A scene is a stage of fixed size with a loop
 * length and a list of parts, where a part names a view, its place and the keyframe tracks that
 * move or reveal it. Places beside text come from measured widths, so they follow an edited sample
 * sentence, while many times are literals that have to be kept in step by hand. The shortcut
 * scenes count their later times from the moment keyPresses() returns. toVariant() finally
 * flattens a scene into plain maps and lists.
 */
#include "demos/demo_scripts.h"

#include "common/icu_text.h"
#include "demos/demo_pictures.h"
#include "ui/typography.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>

#include <optional>

using demo::Key;
using demo::PathPoint;
using demo::Track;
using Part = DemoScript::Part;

namespace {
// Gives the free functions and the DemoScript members one shared translation context; texts looked
// up under another context would lose their translations.
struct DemoScriptsTexts {
    Q_DECLARE_TR_FUNCTIONS(FeatureDemos)
};

// Anchors are fractions of a part's size, from 0 to 1 on each axis.
const QPointF topLeading(0, 0);
const QPointF top(0.5, 0);
const QPointF leading(0, 0.5);
const QPointF bottomTrailing(1, 1);

Track opacity(QList<Key> keys, bool steps = false)
{
    return Track{Track::Property::opacity, std::move(keys), steps};
}

Track visible(double from, double to)
{
    return opacity(demo::visibilityKeys({{from, to}}));
}

// Serves where parts take turns at the same spot, as the lit words of the pronounce card do.
Track stepVisible(double from, double to)
{
    return opacity(demo::stepVisibilityKeys({{from, to}}));
}

// The small builders below funnel through here. A part without tracks has no opacity keys, which
// is how the text field stays for a whole scene.
Part part(QString type, QVariantMap properties, QPointF at, QList<Track> tracks = {}, QPointF anchor = topLeading,
          double zoom = 1)
{
    return Part{DemoView{std::move(type), std::move(properties)}, at, anchor, zoom, std::move(tracks)};
}

Part field(double width, double height, QPointF at)
{
    return part(QStringLiteral("DemoTextField"), {{"fieldWidth", width}, {"fieldHeight", height}}, at);
}

Part line(const QString& text, QPointF at, QList<Track> tracks = {})
{
    return part(QStringLiteral("DemoLine"), {{"text", text}}, at, std::move(tracks));
}

Part ghost(const QString& text, QPointF at, QList<Track> tracks)
{
    return part(QStringLiteral("DemoGhost"), {{"text", text}}, at, std::move(tracks));
}

Part caret(QPointF at, QList<Track> tracks)
{
    return part(QStringLiteral("DemoCaret"), {}, at, std::move(tracks));
}

// The selection pill with empty actions.
Part pill(QPointF at, double from, double to)
{
    return part(QStringLiteral("DemoSelectionPill"), {}, at, {visible(from, to)}, bottomTrailing);
}

// Turns widths into the shares from 0 to 1 that a reveal track takes: widths of 50 and 100 by 100
// become 0.5 and 1. A divisor of zero or less gives zeros, so an empty text causes no division by
// zero.
QList<Key> scaled(QList<Key> keys, double by)
{
    for (Key& key : keys)
        key.value = by > 0 ? key.value / by : 0;
    return keys;
}

QString joined(const QStringList& keys)
{
    return keys.join(QString());
}

// The title of the command in the tray menu, for the caption of a shortcut that is not set.
QString menuTitle(const QString& shortcutName)
{
    if (shortcutName == QLatin1String("translateSelection"))
        return DemoScriptsTexts::tr("Translate Selection");
    if (shortcutName == QLatin1String("pronounceSelection"))
        return DemoScriptsTexts::tr("Pronounce Selection");
    // Other names end here, among them "readSelection", which checkShortcut() passes.
    return DemoScriptsTexts::tr("Check Selection");
}

// Holds what differs between the check and the translate scene; selectionShortcut() adds the
// layout and timing they share.
struct SelectionShortcut {
    QString original;
    QString replacement;
    DemoView review;
    QPointF click;  // in the review's own coordinates
    QString finalCaption;
    QString summary;
    // Empty when no shortcut is set: the scene then shows no keys and its caption names the menu
    // command instead.
    QStringList keys;
    QString shortcutName;
};

DemoScript selectionShortcut(const SelectionShortcut& demo)
{
    const double w = DemoScript::textWidth(demo.original);
    // x is the moment the keys are done and the review opens. Two keys from 1.9 go down at 2.3 and
    // 2.6, so x is 3.05; with no keys it is 2.75.
    auto [keyParts, x] = DemoScript::keyPresses(demo.keys, 1.9);
    // Maps the click from the review's coordinates to the stage. The review stands at (24, 80)
    // with zoom 0.7, so (53, 130) becomes (61.1, 171). The same three numbers appear in the
    // review's part below, and changing them in one place alone makes the pointer miss its target.
    const QPointF onStage(24 + 0.7 * demo.click.x(), 80 + 0.7 * demo.click.y());
    // The last parts end at x + 6.95, which leaves 0.3 of empty field before the loop starts over.
    DemoScript script{QSizeF(520, 314), x + 7.25, {}, demo.summary};
    // The original and the replacement share one position and swap at x + 2.45, right after the
    // review closes at x + 2.4, so the accepted text seems to land in the field. The highlight has
    // to end with the original, or it would lie over the new text at the old width.
    script.parts << field(472, 46, {24, 24})
                 << DemoScript::selectionHighlight(
                        demo.original, {37, 38},
                        {visible(0.5, x + 2.45), Track{Track::Property::reveal, {{0.7, 0}, {1.6, 1}}, false}})
                 << line(demo.original, {38, 39}, {visible(0, x + 2.45)})
                 << line(demo.replacement, {38, 39}, {visible(x + 2.45, x + 6.95)});
    script.parts << keyParts;
    // The pointer sweeps to the end of the text from 0.7 to 1.6, in time with the highlight's
    // reveal. It then waits for the keys, reaches the click point at x + 1.15 and rests there
    // until x + 1.85, before the review closes.
    script.parts << Part{demo.review, {24, 80}, topLeading, 0.7, {visible(x, x + 2.4)}}
                 << DemoScript::pointer({{0.3, 40, 47},
                                         {0.7, 40, 47},
                                         {1.6, w + 38, 47},
                                         {x + 0.2, w + 38, 47},
                                         {x + 1.15, onStage.x(), onStage.y()},
                                         {x + 1.85, onStage.x(), onStage.y()},
                                         {x + 2.65, 470, 230}},
                                        0.3, x + 2.75)
                 << DemoScript::caption(DemoScriptsTexts::tr("Select text in any app."), 290, 0, 1.8)
                 << DemoScript::shortcutCaption(demo.keys, demo.shortcutName, 1.9, x + 0.85)
                 << DemoScript::caption(demo.finalCaption, 290, x + 0.95, x + 6.95);
    return script;
}

QVariantList keysVariant(const QList<Key>& keys)
{
    QVariantList list;
    // The explicit QVariant keeps the pairs apart. A bare list would be joined to the outer one,
    // and the keys (0, 1) and (2, 0) would come out as 0, 1, 2, 0.
    for (const Key& key : keys)
        list << QVariant(QVariantList{key.t, key.value});
    return list;
}

QString propertyName(Track::Property property)
{
    // With no default case, a compiler that checks enum switches can point at a property that has
    // no name here; at run time such a value goes out as opacity.
    switch (property) {
    case Track::Property::opacity: return QStringLiteral("opacity");
    case Track::Property::x: return QStringLiteral("x");
    case Track::Property::y: return QStringLiteral("y");
    case Track::Property::reveal: return QStringLiteral("reveal");
    }
    return QStringLiteral("opacity");
}
}  // namespace

double DemoScript::textWidth(const QString& text)
{
    // Every build of a script measures the same few texts (and typing measures each prefix), and
    // shaping them is most of a build's work: the widths are kept until the application font changes.
    struct Widths {
        QFont appFont;
        std::optional<QFontMetricsF> metrics;
        QHash<QString, double> byText;
    };
    // One cache per thread, so measuring needs no lock.
    thread_local Widths widths;
    const QFont appFont = QGuiApplication::font();
    // The first call has no metrics yet and takes the same path as a font change. Past 1024
    // entries the whole cache is dropped, which bounds its size at the cost of measuring again.
    // The application font only signals the change; the measuring itself uses systemFont(13).
    if (!widths.metrics || appFont != widths.appFont || widths.byText.size() > 1024) {
        widths.appFont = appFont;
        widths.metrics.emplace(systemFont(13));
        widths.byText.clear();
    }
    const auto known = widths.byText.constFind(text);
    if (known != widths.byText.cend())
        return *known;
    return widths.byText.insert(text, widths.metrics->horizontalAdvance(text)).value();
}

Part DemoScript::caption(const QString& text, double y, double from, double to)
{
    // 260 is the middle of the 520 wide stage that the scenes here share, so with the top anchor a
    // caption is centred and y is its upper edge.
    return part(QStringLiteral("DemoCaption"), {{"text", text}}, {260, y}, {visible(from, to)}, top);
}

Part DemoScript::pointer(const QList<PathPoint>& path, double from, double to)
{
    // The path does not set the visibility. Callers start the span at the first point's time and
    // end it 0.1 after the last one, so the final move is finished before the pointer goes.
    QList<Track> tracks{visible(from, to)};
    tracks << demo::pathTracks(path);
    return part(QStringLiteral("DemoPointer"), {}, {-1.5, -1.5}, std::move(tracks));
}

QList<Key> DemoScript::typingKeys(const QString& text, double step)
{
    QList<Key> keys;
    // Stepping by grapheme makes an accented letter or an emoji appear whole, never half typed.
    // With a step of 0.05 the first three boundaries get the times 0.4, 0.45 and 0.5, each with
    // the width of the text up to it.
    const std::vector<qsizetype> boundaries = icu_text::graphemeBoundaries(text);
    for (size_t i = 0; i < boundaries.size(); ++i)
        keys << Key{0.4 + step * double(i), textWidth(text.left(boundaries[i]))};
    return keys;
}

Part DemoScript::selectionHighlight(const QString& text, QPointF at, QList<Track> tracks)
{
    // The extra 2 gives a margin of 1 on either side, provided the caller places the highlight 1
    // to the left of its line, as with x 37 against 38.
    return part(QStringLiteral("DemoHighlight"), {{"selectionWidth", textWidth(text) + 2}}, at, std::move(tracks));
}

DemoScript::KeyPresses DemoScript::keyPresses(const QStringList& keys, double start)
{
    // Without keys there is nothing to draw, but the scene still needs its moment to go on from.
    // 0.85 is close to the 0.95 that a single key takes, so the caller's later times work
    // unchanged.
    if (keys.isEmpty())
        return {{}, start + 0.85};
    const qsizetype n = keys.size();
    // Keys go down 0.2 apart, and the last one waits 0.1 longer. Three keys from 1.9 are pressed
    // at 2.3, 2.5 and 2.8, and the end follows at 3.25.
    const auto pressedAt = [&](qsizetype i) { return start + 0.4 + 0.2 * double(i) + (i == n - 1 ? 0.1 : 0); };
    const double end = pressedAt(n - 1) + 0.45;
    const QPointF at(260, 96);
    KeyPresses presses{{}, end};
    // This picture with no key pressed stays for the whole span, and the pressed states are laid
    // on the same spot.
    presses.parts << part(QStringLiteral("DemoKeys"), {{"keys", keys}, {"pressed", 0}}, at, {visible(start, end)}, top, 1.4);
    // Each further picture shows all the keys with the first j + 1 of them pressed and stays until
    // the end, so two keys make three parts. Size, anchor and zoom must match the first picture,
    // or the keys would shift at a press.
    for (qsizetype j = 0; j < n; ++j) {
        const double t = pressedAt(j);
        // Two opacity keys at the same time make a jump: the picture is fully there at t and fully
        // gone at the end, with no fade between.
        presses.parts << part(QStringLiteral("DemoKeys"), {{"keys", keys}, {"pressed", int(j + 1)}}, at,
                              {opacity({{t, 0}, {t, 1}, {end, 1}, {end, 0}})}, top, 1.4);
    }
    return presses;
}

Part DemoScript::shortcutCaption(const QStringList& keys, const QString& shortcutName, double from, double to)
{
    const QString text = keys.isEmpty() ? DemoScriptsTexts::tr("Choose %1 in the system tray.").arg(menuTitle(shortcutName))
                                        : DemoScriptsTexts::tr("Press %1.").arg(joined(keys));
    // The height of 290 suits the 314 high scenes that use this; a scene of another height would
    // need a caption of its own.
    return caption(text, 290, from, to);
}

DemoScript DemoScript::predictions()
{
    // The longer texts are built from t1, so their common beginning stays in place when one line
    // replaces another. The trailing space belongs to the measured width and puts the caret where
    // the next word starts.
    const QString t1 = QStringLiteral("Thanks for the review. I\u2019ll send the deck ");
    const QString t2 = t1 + QStringLiteral("by ");
    const QString t3 = t1 + QStringLiteral("by Thursday morning.");
    const double w1 = textWidth(t1);
    const double wb = textWidth(QStringLiteral("by "));
    const QList<Key> typing = typingKeys(t1, 0.05);
    // Typing ends at te, and the suggestion follows at tg after a pause of 0.7. The scene goes on
    // at the fixed time 5 and one caption runs from tg to 4.9, so a longer t1 or a slower step
    // must still leave tg well below that.
    const double te = typing.last().t;
    const double tg = te + 0.7;

    QList<Key> caretKeys = typing;
    // The caret first follows the typing, then jumps past "by " at 5 and to the end of the
    // sentence at 6.6. At 9.7 it returns to the start, as the last line disappears. These keys are
    // in time order only while typing ends before 5.
    caretKeys << Key{5, w1 + wb} << Key{6.6, textWidth(t3)} << Key{9.7, 0};

    DemoScript script{QSizeF(520, 150),
                      10,
                      {},
                      DemoScriptsTexts::tr("Demo: you type and pause, and the next words appear after the caret in blue. Tab "
                               "takes a word, Shift-Tab the rest, and typing on ignores them.")};
    // The lines hand over at 5 and at 6.6 without a gap. The second ghost starts wb further right
    // than the first, so "Thursday morning." keeps its place while "by " changes from suggestion
    // to typed text. The reveal takes shares of w1, while the caret takes the plain widths from
    // the same typing keys, which keeps the two together.
    script.parts << field(472, 46, {24, 24})
                 << line(t1, {38, 39}, {visible(0, 5), Track{Track::Property::reveal, scaled(typing, w1), true}})
                 << ghost(QStringLiteral("by Thursday morning."), {38 + w1 + 2, 39},
                          {opacity({{tg, 0}, {tg + 0.12, 1}, {5, 1}, {5, 0}})})
                 << line(t2, {38, 39}, {visible(5, 6.6)})
                 << ghost(QStringLiteral("Thursday morning."), {38 + w1 + 2 + wb, 39}, {visible(5, 6.6)})
                 << line(t3, {38, 39}, {visible(6.6, 9.7)}) << caret({38, 38}, {Track{Track::Property::x, caretKeys, true}})
                 << caption(DemoScriptsTexts::tr("Type, then pause after a space."), 100, 0, te + 0.6)
                 << caption(DemoScriptsTexts::tr("The next words appear after the caret, in blue."), 100, tg, 4.9)
                 << caption(DemoScriptsTexts::tr("Tab takes a word."), 100, 5, 6.5)
                 << caption(DemoScriptsTexts::tr("Shift-Tab takes the rest. Keep typing to ignore them."), 100, 6.6, 9.7);
    return script;
}

DemoScript DemoScript::autoCheck(const CheckSources& sources)
{
    // Only the short label is needed, so the scene itself can be built from a plain string.
    return autoCheck(sources.shortLabel());
}

DemoScript DemoScript::autoCheck(const QString& sourceLabel)
{
    const QString s = QStringLiteral("I have send the deck to the client.");
    const QString s2 = QStringLiteral("I have sent the deck to the client.");
    // a and u locate the marked words: the underline starts at 38 + a and is u wide, and the
    // pointer aims at mid, its centre.
    const double a = textWidth(QStringLiteral("I "));
    const double u = textWidth(QStringLiteral("have send"));
    const double w = textWidth(s);
    // The 35 characters at 0.06 are typed by about 2.5, ahead of the checking badge at 2.9. That
    // time is a literal, so a longer sentence needs the later times moved.
    const QList<Key> typing = typingKeys(s, 0.06);
    const double mid = 38 + a + u / 2;

    DemoScript script{QSizeF(520, 232),
                      10,
                      {},
                      DemoScriptsTexts::tr("Demo: you type and pause, and a mistake gets underlined. Clicking the underline "
                               "shows the fix, and Accept puts it in.")};
    // The checking badge shows from 2.9 to 3.9, then the underline and the badge with a count of 1
    // take over until 6.8, when the corrected line replaces the typed one. The badge with count -1
    // has no tracks and stays throughout. The card opens at 5.1, after the pointer has reached the
    // underline at 4.9, and closes at 6.75, after the pointer has rested on it from 6.2 to 6.7.
    script.parts << field(390, 46, {24, 24})
                 << line(s, {38, 39}, {visible(0, 6.8), Track{Track::Property::reveal, scaled(typing, w), true}})
                 << line(s2, {38, 39}, {visible(6.8, 9.7)})
                 << caret({38, 38},
                          {Track{Track::Property::x, typing, true},
                           opacity({{0, 0}, {0.4, 1}, {3.0, 0}, {3.5, 1}, {4.0, 0}, {4.5, 1}, {4.9, 0}}, true)})
                 << part(QStringLiteral("DemoUnderline"), {{"underlineWidth", u}}, {38 + a, 55.5}, {visible(3.9, 6.8)})
                 << part(QStringLiteral("DemoBadge"), {{"count", -1}}, {422, 47}, {}, leading)
                 << part(QStringLiteral("DemoCheckingBadge"), {}, {422, 47}, {visible(2.9, 3.9)}, leading)
                 << part(QStringLiteral("DemoBadge"), {{"count", 1}}, {422, 47}, {visible(3.9, 6.8)}, leading)
                 << part(QStringLiteral("DemoMarkCard"),
                         {{"before", QStringLiteral("I have ")},
                          {"original", QStringLiteral("send")},
                          {"replacement", QStringLiteral("sent")},
                          {"after", QStringLiteral(" the deck to the client.")},
                          {"spelling", false},
                          {"source", sourceLabel}},
                         {38 + a - 22, 84}, {visible(5.1, 6.75)}, topLeading, 0.8)
                 << pointer({{4.2, 330, 200},
                             {4.9, mid, 48},
                             {5.5, mid, 48},
                             {6.2, 38 + a + 18, 150},
                             {6.7, 38 + a + 18, 150},
                             {7.5, 360, 210}},
                            4.2, 7.6)
                 << caption(DemoScriptsTexts::tr("Type as you always do."), 206, 0, 2.7)
                 << caption(DemoScriptsTexts::tr("Pause, and Parlavent checks the paragraph."), 206, 2.8, 4.7)
                 << caption(DemoScriptsTexts::tr("Click an underline to see the fix, then Accept."), 206, 4.8, 9.7);
    return script;
}

DemoScript DemoScript::selectionPill()
{
    const QString s = QStringLiteral("Te env\u00EDo el contrato ma\u00F1ana por la ma\u00F1ana.");
    const double w = textWidth(s);
    DemoScript script{QSizeF(520, 314),
                      9,
                      {},
                      DemoScriptsTexts::tr("Demo: selecting text with the mouse shows the pill beside it. Translate shows the "
                               "translation, and the speaker reads the text aloud.")};
    // Kept in a variable because caption() takes no more than a text, and this one also needs a
    // symbol property. The %1 is not filled here; it leaves in the text, next to the symbol's
    // name.
    Part lastCaption = caption(DemoScriptsTexts::tr("Press Translate, or %1 to hear it read aloud."), 290, 3.1, 8.5);
    lastCaption.view.properties.insert(QStringLiteral("symbol"), QStringLiteral("speaker.wave.2"));
    // The pill hangs by its bottom right corner at the end of the selection, so it lies up and to
    // the left of it. The pointer enters it at 2.6 and rests until 3.3, while the pill gives way
    // to the translation at 3.1. Both places depend on w and have to move together.
    script.parts << field(472, 76, {24, 20})
                 << selectionHighlight(s, {37, 57},
                                       {visible(0.6, 8.5), Track{Track::Property::reveal, {{0.8, 0}, {1.8, 1}}, false}})
                 << line(s, {38, 58}) << pill({w + 39, 53}, 2.05, 3.1)
                 << part(QStringLiteral("DemoTranslate"),
                         {{"original", s},
                          {"translations", QStringList{QStringLiteral("I\u2019ll send you the contract tomorrow morning.")}},
                          {"hasProfile", false}},
                         {24, 104}, {visible(3.1, 8.5)}, topLeading, 0.7)
                 << pointer(
                        {{0.3, 40, 66}, {0.8, 40, 66}, {1.8, w + 38, 66}, {2.6, w - 43, 40}, {3.3, w - 43, 40}, {4.1, 470, 230}},
                        0.3, 4.2)
                 << caption(DemoScriptsTexts::tr("Select text with the mouse."), 290, 0, 1.95)
                 << caption(DemoScriptsTexts::tr("The pill appears beside it."), 290, 2.05, 3.0) << lastCaption;
    return script;
}

DemoScript DemoScript::surroundingContext()
{
    const QString s = QStringLiteral("\u00BFMe mandas el PR antes del viernes?");
    // p is where the selected word starts and r is its width. The highlight, the pill and the
    // pointer are all placed from these two.
    const double p = textWidth(QStringLiteral("\u00BFMe mandas el "));
    const double r = textWidth(QStringLiteral("PR"));
    // The stages share one place and size, so passing from one to the next is only a matter of
    // adjoining spans: 2.1 to 5.65, then to 7.2, then to 10.6.
    const auto reading = [](const char* stage, QList<Track> tracks) {
        return part(QStringLiteral("DemoReading"), {{"stage", QString::fromLatin1(stage)}}, {24, 80}, std::move(tracks),
                    topLeading, 0.7);
    };
    DemoScript script{QSizeF(520, 330),
                      11,
                      {},
                      DemoScriptsTexts::tr("Demo: a word in a message gets its usual meaning, then the meaning it has in that sentence.")};
    // The word is highlighted almost at once, from 0.85 to 0.9, while the pointer rests on its
    // middle, unlike the slow sweep over longer texts. The click falls 82 left of the pill's
    // corner and 13 above it, the same distances as in selectionPill().
    script.parts << field(472, 46, {24, 24})
                 << selectionHighlight(QStringLiteral("PR"), {p + 37, 38},
                                       {visible(0.8, 10.6), Track{Track::Property::reveal, {{0.85, 0}, {0.9, 1}}, false}})
                 << line(s, {38, 39}) << pill({p + r + 39, 34}, 1.15, 2.1) << reading("alone", {visible(2.1, 5.65)})
                 << reading("asking", {stepVisible(5.65, 7.2)})
                 << reading("inContext", {opacity({{7.2, 0}, {7.2, 1}, {10.6, 1}, {10.7, 0}})})
                 << pointer({{0.3, 300, 170},
                             {0.7, p + 38 + r / 2, 47},
                             {0.95, p + 38 + r / 2, 47},
                             {1.6, p + r - 43, 21},
                             {1.95, p + r - 43, 21},
                             {2.6, 430, 236}},
                            0.3, 2.7)
                 << caption(DemoScriptsTexts::tr("Select a word you\u2019re reading."), 306, 0, 2.0)
                 << caption(DemoScriptsTexts::tr("Alone, it gets its most common sense."), 306, 2.1, 5.2)
                 << caption(DemoScriptsTexts::tr("With surrounding context on, its sentence is sent too."), 306, 5.3, 7.1)
                 << caption(DemoScriptsTexts::tr("Now it gets the sense it has here."), 306, 7.2, 10.6);
    return script;
}

DemoScript DemoScript::checkShortcut(const QStringList& keys, const QString& profile)
{
    const QString original = QStringLiteral("Please revert back to me if any change is required.");
    const QString replacement = QStringLiteral("Let me know if anything needs changing.");
    // The fields are filled by position, and neighbours such as the original and the replacement,
    // or the caption and the summary, are both strings. Swapping two of them would still compile
    // and show the wrong text.
    return selectionShortcut(
        {original,
         replacement,
         DemoView{QStringLiteral("DemoReview"),
                  {{"scope", QStringLiteral("sentence")},
                   {"original", original},
                   {"proposals", QStringList{replacement}},
                   {"profile", profile}}},
         {53, 130},
         DemoScriptsTexts::tr("Accept each change, or skip it."),
         keys.isEmpty() ? DemoScriptsTexts::tr("Demo: select text and choose %1 in the system tray, then accept or skip each change.")
                              .arg(menuTitle(QStringLiteral("readSelection")))
                        : DemoScriptsTexts::tr("Demo: select text and press %1, then accept or skip each change.").arg(joined(keys)),
         keys,
         QStringLiteral("readSelection")});
}

DemoScript DemoScript::translateShortcut(const QStringList& keys, const QString& profile)
{
    const QString original = QStringLiteral("\u00BFMe puedes enviar el contrato antes del viernes?");
    const QString replacement = QStringLiteral("Could you send me the contract before Friday?");
    // The replacement is also the first translation on the card, so the field ends with a text the
    // viewer has seen there. The click at (78, 187) lands at (78.6, 210.9) on the stage and
    // depends on the card's layout, so a change of texts that moves its rows calls for a new
    // point.
    return selectionShortcut(
        {original,
         replacement,
         DemoView{QStringLiteral("DemoTranslate"),
                  {{"original", original},
                   {"translations", QStringList{replacement, QStringLiteral("Please send me the contract by Friday.")}},
                   {"hasProfile", true},
                   {"profile", profile}}},
         {78, 187},
         DemoScriptsTexts::tr("Pick a translation, and it replaces your selection."),
         keys.isEmpty() ? DemoScriptsTexts::tr("Demo: select text and choose %1 in the system tray, then pick a translation to replace it.")
                              .arg(menuTitle(QStringLiteral("translateSelection")))
                        : DemoScriptsTexts::tr("Demo: select text and press %1, then pick a translation to replace it.").arg(joined(keys)),
         keys,
         QStringLiteral("translateSelection")});
}

DemoScript DemoScript::pronounceShortcut(const QStringList& keys)
{
    const QString text = QStringLiteral("Please record the schedule.");
    const QString selection = QStringLiteral("record the schedule");
    // The width of the words before the selection. This prefix, the selection and the full text
    // are separate literals, so an edit to one must be made in the others or the highlight slips
    // off its words.
    const double p = textWidth(QStringLiteral("Please "));
    const double z = textWidth(selection);
    // Looked up once and shared by the four pictures of the card, which differ only in the word
    // that is lit.
    const QVariantList words = demoPronouncedWords(selection);
    auto [keyParts, x] = keyPresses(keys, 1.9);
    // lit is the index of the word being spoken, and -1 lights none.
    const auto pronounce = [&](int lit, QList<Track> tracks) {
        return part(QStringLiteral("DemoPronounce"), {{"words", words}, {"lit", lit}}, {24, 80}, std::move(tracks), topLeading,
                    0.7);
    };

    // The last caption ends at x + 5.85, so 0.4 remains before the loop starts again.
    DemoScript script{
        QSizeF(520, 314),
        x + 6.25,
        {},
        keys.isEmpty()
            ? DemoScriptsTexts::tr("Demo: select words and choose %1 in the system tray to see how each one "
                       "sounds. Play reads them aloud.")
                  .arg(menuTitle(QStringLiteral("pronounceSelection")))
            : DemoScriptsTexts::tr("Demo: select words and press %1 to see how each one sounds. Play reads them aloud.").arg(joined(keys))};
    script.parts << field(472, 46, {24, 24})
                 << selectionHighlight(selection, {p + 37, 38},
                                       {visible(0.5, x + 5.15), Track{Track::Property::reveal, {{0.7, 0}, {1.6, 1}}, false}})
                 << line(text, {38, 39});
    script.parts << keyParts;
    script.parts << pronounce(-1, {visible(x, x + 5.15)});
    // One span per word of the selection, each starting where the one before ends. With x at 3.05
    // the first word is lit from 4.7 to 5.25. Another number of words needs as many spans and a
    // matching loop limit.
    const std::pair<double, double> spoken[] = {{x + 1.65, x + 2.2}, {x + 2.2, x + 2.55}, {x + 2.55, x + 3.35}};
    for (int k = 0; k < 3; ++k)
        script.parts << pronounce(k, {stepVisible(spoken[k].first, spoken[k].second)});
    // The press point (66, 187.8) is (60, 154) on the card, scaled by 0.7 and moved by (24, 80).
    // The pointer rests there from x + 0.85 to x + 1.55, and the first word lights at x + 1.65, so
    // the sound seems to answer the press.
    script.parts << pointer({{0.3, p + 39, 47},
                             {0.7, p + 39, 47},
                             {1.6, p + 38 + z, 47},
                             {x + 0.2, p + 38 + z, 47},
                             {x + 0.85, 66, 187.8},
                             {x + 1.55, 66, 187.8},
                             {x + 2.35, 470, 230}},
                            0.3, x + 2.45)
                 << caption(DemoScriptsTexts::tr("Select the words."), 290, 0, 1.8)
                 << shortcutCaption(keys, QStringLiteral("pronounceSelection"), 1.9, x + 0.75)
                 << caption(DemoScriptsTexts::tr("See how each word sounds, and press Play to hear it."), 290, x + 0.85, x + 5.85);
    return script;
}

QVariantMap DemoScript::toVariant() const
{
    QVariantList partList;
    // Parts, tracks and keys leave in the order they were added. A part without tracks gets an
    // empty list, not a missing entry, so a reader can loop over it without a test.
    for (const Part& p : parts) {
        QVariantList tracks;
        for (const Track& track : p.tracks)
            tracks << QVariantMap{
                {"property", propertyName(track.property)}, {"keys", keysVariant(track.keys)}, {"steps", track.steps}};
        partList << QVariantMap{{"type", p.view.type}, {"properties", p.view.properties},
                                {"at", p.at},          {"anchor", p.anchor},
                                {"zoom", p.zoom},      {"tracks", tracks}};
    }
    // The size is split into two plain numbers, and the loop length goes along because it can
    // depend on the shortcut's number of keys.
    return {{"width", size.width()}, {"height", size.height()}, {"loop", loop}, {"summary", summary}, {"parts", partList}};
}
