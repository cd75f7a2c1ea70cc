/*
 * Lets the user switch between writing profiles and edit the open one, with the text and limit
 * rules as free functions above the view model. The profiles live in ProfileStore; the model
 * itself holds only the open id, the id whose name was last loaded, the name draft and whether the
 * panel is shown. openProfile resolves the open id afresh on each use, so edits go to whichever
 * profile it gives at that moment. Store changes come back through openChanged, which redraws and
 * reloads the draft only when another profile is open. panelShown must run before a request from
 * the navigator is taken.
 */
#include "settings/profile_panel_model.h"

#include "common/icu_text.h"
#include "model/inline_check.h"
#include "model/suggestion_request.h"
#include "navigation/settings_navigator.h"
#include "profiles/profile_store.h"
#include "settings/writing_context.h"

#include <QCoreApplication>

#include <algorithm>

namespace profile_panel {
namespace {

struct ProfilePanelModelTexts {
    Q_DECLARE_TR_FUNCTIONS(profiles)
};

}  // namespace

QString storedName(const QString& draft)
{
    // Trimmed before the clip, so blanks in front of the name use up none of the limit.
    return clipUTF16(icu_text::trimmed(draft), WritingProfile::nameLimit);
}

ProfileNameCheck nameStatus(const QString& draft, const std::optional<QUuid>& openID, const QList<WritingProfile>& profiles)
{
    return profileNameCheck(storedName(draft), openID, profiles);
}

QString cutDraft(const QString& draft)
{
    if (!icu_text::hasMoreGraphemesThan(draft, WritingProfile::nameLimit))
        return draft;
    // The early return guarantees more than nameLimit graphemes, so this index exists. Cutting at
    // a grapheme boundary keeps an accent or a joined emoji whole.
    return draft.left(icu_text::graphemeBoundaries(draft)[std::size_t(WritingProfile::nameLimit)]);
}

QString nameMessage(ProfileNameCheck status, const QString& draft)
{
    switch (status) {
    case ProfileNameCheck::empty: return ProfilePanelModelTexts::tr("A profile needs a name.");
    case ProfileNameCheck::taken:
        return ProfilePanelModelTexts::tr("Another profile is already called \u201C%1\u201D.").arg(icu_text::trimmed(draft).toString());
    case ProfileNameCheck::fine: return {};
    }
    return {};
}

QString menuTitle(const QString& name, bool isDefault)
{
    return isDefault ? ProfilePanelModelTexts::tr("%1 \u2014 default").arg(name) : name;
}

QString caption(bool openIsDefault, const QString& defaultName)
{
    if (openIsDefault)
        return ProfilePanelModelTexts::tr("Checks start with this profile. You can switch in the review.");
    return ProfilePanelModelTexts::tr("Checks start with %1, the default. You can switch in the review.").arg(defaultName);
}

QString deleteTitle(const QString& name)
{
    return ProfilePanelModelTexts::tr("Delete \u201C%1\u201D?").arg(name);
}

QString deleteMessage(const QList<WritingProfile>& profiles, const QUuid& openID, bool openIsDefault)
{
    if (openIsDefault) {
        // Names the first profile other than the open one: with A open and default, followed by B
        // and C, it is B. The sentence is true only while the store chooses its new default the
        // same way.
        const auto next =
            std::find_if(profiles.begin(), profiles.end(), [&](const WritingProfile& profile) { return profile.id != openID; });
        if (next != profiles.end())
            return ProfilePanelModelTexts::tr("\u201C%1\u201D becomes the default. This can\u2019t be undone.").arg(next->name);
    }
    return ProfilePanelModelTexts::tr("This can\u2019t be undone.");
}

qint64 steppedVariation(qint64 value, int step)
{
    // The result stays within 1 to 10: 10 stepped by 1 stays 10, and 1 stepped by -1 stays 1.
    return std::min<qint64>(10, std::max<qint64>(value + step, 1));
}

QString instructionsNote(const QString& instructions)
{
    // The length is counted in UTF-16 units, as in refusedTyping; a text of exactly the limit gets
    // no note.
    if (instructions.size() <= instructionsLimit)
        return {};
    return ProfilePanelModelTexts::tr("Only the first %1 characters are used.").arg(instructionsLimit);
}

// Finds the part of an edit that goes over the limit, as a half-open range of the edited text for
// the caller to take out. With a limit of 10, typing "XYZW" after "abc" in "abcdefgh" gives 12
// units with the caret at 7. The suffix is 5, the prefix 3 and the typed run 3 to 7; 5 units may
// stay before the suffix, so the range is 5 to 7 and "abcXYdefgh" remains.
std::optional<std::pair<qsizetype, qsizetype>> refusedTyping(const QString& stored, const QString& edited, qsizetype caret)
{
    // A stored text already over the limit may only get shorter, so the bound is one below its
    // present length. This lets the user delete from it step by step.
    const qsizetype longest = stored.size() > instructionsLimit ? stored.size() - 1 : instructionsLimit;
    if (edited.size() <= longest)
        return std::nullopt;
    // The typed run ends at the caret, after it comes what the edit left as it was; within a run of
    // equal characters only the caret tells where the typing went.
    qsizetype suffix = 0;
    // Clamped only to keep the slice in range; a caret outside the text is turned away by the next
    // test and the endings are compared instead. For "aaa" edited to "aaaa" with the caret at 2,
    // the suffix is 2 and the typed letter is the second one, which comparing the endings could
    // not tell.
    const QStringView after = QStringView(edited).mid(std::clamp<qsizetype>(caret, 0, edited.size()));
    if (caret >= 0 && caret <= edited.size() && QStringView(stored).endsWith(after))
        suffix = after.size();
    else
        while (suffix < std::min(stored.size(), edited.size())
               && stored[stored.size() - 1 - suffix] == edited[edited.size() - 1 - suffix])
            ++suffix;
    qsizetype prefix = 0;
    // The prefix may use only what the suffix leaves of the shorter text, so the two never
    // overlap.
    const qsizetype before = std::min(stored.size(), edited.size()) - suffix;
    while (prefix < before && stored[prefix] == edited[prefix])
        ++prefix;
    const qsizetype typedEnd = edited.size() - suffix;
    // Keeps as much of the start of the typed run as fits. When the untouched text alone fills the
    // bound, kept falls to prefix and the whole run is refused.
    qsizetype kept = std::clamp<qsizetype>(longest - suffix, prefix, typedEnd);
    // The cut would fall inside a surrogate pair, so it moves back by one and the whole character
    // is refused.
    if (kept > prefix && kept < typedEnd && edited[kept - 1].isHighSurrogate())
        --kept;
    // Nothing was typed that could be taken out, for instance when the edited text equals a stored
    // one that is over the limit.
    if (kept == typedEnd)
        return std::nullopt;
    return std::pair{kept, typedEnd};
}

QString addTooltip(qsizetype count, bool duplicate)
{
    constexpr int limit = int(ProfileStore::profileLimit);
    // A full list outranks the kind of button, so both tooltips explain the limit. The limit is
    // passed to tr as the count for plural forms and to arg for the text.
    if (count > limit - 1)
        return ProfilePanelModelTexts::tr("Up to %1 profiles.", nullptr, limit).arg(limit);
    return duplicate ? ProfilePanelModelTexts::tr("Make a copy of this profile") : ProfilePanelModelTexts::tr("Make a profile with the default settings");
}

QString deleteTooltip(qsizetype count)
{
    return count == 1 ? ProfilePanelModelTexts::tr("A check needs at least one profile.") : ProfilePanelModelTexts::tr("Delete this profile");
}

}  // namespace profile_panel

ProfilePanelModel::ProfilePanelModel(ProfileStore& store, SettingsNavigator& navigator, QObject* parent)
    : QObject(parent), m_store(store), m_navigator(navigator)
{
    // The id and the draft are set before the connections are made, because loading the draft can
    // write the name to the store, whose signals should not come back here yet.
    m_shownID = openProfile().id;
    setNameDraft(openProfile().name);
    connect(&m_navigator, &SettingsNavigator::profileToOpenChanged, this, &ProfilePanelModel::takeProfileToOpen);
    connect(&m_store, &ProfileStore::profilesChanged, this, &ProfilePanelModel::openChanged);
    connect(&m_store, &ProfileStore::defaultProfileIDChanged, this, &ProfilePanelModel::openChanged);
    connect(&m_store, &ProfileStore::newDraftsChanged, this, &ProfilePanelModel::newDraftsChanged);
}

// A request made before the tab was shown is taken when it shows; later ones at once.
void ProfilePanelModel::takeProfileToOpen()
{
    const auto requested = m_shown ? m_navigator.profileToOpen() : std::nullopt;
    if (!requested)
        return;
    // The request is cleared before it is acted on, so it is taken once. If clearing it signals
    // again, the nested call finds no request and returns.
    m_navigator.setProfileToOpen(std::nullopt);
    m_openID = requested;
    openChanged();
}

// The store or the open id changed: redraw, and load the name when another profile is open now.
void ProfilePanelModel::openChanged()
{
    Q_EMIT profilesChanged();
    const WritingProfile open = openProfile();
    // The same profile is still open, so the draft stays. Each accepted keystroke renames through
    // the store and can lead back here; reloading then would replace what the user is typing with
    // the stored form.
    if (open.id == m_shownID)
        return;
    // Set before the draft is loaded, since that can rename and signal again; the nested call then
    // stops at the test above.
    m_shownID = open.id;
    setNameDraft(open.name);
}

WritingProfile ProfilePanelModel::openProfile() const
{
    // An id for which the store has no profile, such as that of a deleted one, gives the default,
    // so there is always an open profile to edit.
    if (const auto open = m_store.profile(m_openID))
        return *open;
    return m_store.defaultProfile();
}

QVariantList ProfilePanelModel::profiles() const
{
    QVariantList list;
    const QUuid defaultID = m_store.defaultProfile().id;
    for (const WritingProfile& profile : m_store.profiles())
        list.append(QVariantMap{{QStringLiteral("id"), profile.id.toString(QUuid::WithoutBraces)},
                                {QStringLiteral("name"), profile.name},
                                {QStringLiteral("menuTitle"), profile_panel::menuTitle(profile.name, profile.id == defaultID)}});
    return list;
}

int ProfilePanelModel::openIndex() const
{
    const QUuid id = openProfile().id;
    const auto& all = m_store.profiles();
    const auto found = std::find_if(all.begin(), all.end(), [&](const WritingProfile& profile) { return profile.id == id; });
    // The position follows the store's order, the same that profiles() lists and open() takes.
    return found == all.end() ? -1 : int(found - all.begin());
}

bool ProfilePanelModel::isOpenProfileDefault() const
{
    return openProfile().id == m_store.defaultProfile().id;
}

QString ProfilePanelModel::caption() const
{
    return profile_panel::caption(isOpenProfileDefault(), m_store.defaultProfile().name);
}

bool ProfilePanelModel::canAdd() const
{
    return m_store.profiles().size() < ProfileStore::profileLimit;
}

QString ProfilePanelModel::newTooltip() const
{
    return profile_panel::addTooltip(m_store.profiles().size(), false);
}

QString ProfilePanelModel::duplicateTooltip() const
{
    return profile_panel::addTooltip(m_store.profiles().size(), true);
}

bool ProfilePanelModel::canDelete() const
{
    return m_store.profiles().size() > 1;
}

QString ProfilePanelModel::deleteTooltip() const
{
    return profile_panel::deleteTooltip(m_store.profiles().size());
}

QString ProfilePanelModel::deleteTitle() const
{
    return profile_panel::deleteTitle(openProfile().name);
}

QString ProfilePanelModel::deleteMessage() const
{
    return profile_panel::deleteMessage(m_store.profiles(), openProfile().id, isOpenProfileDefault());
}

void ProfilePanelModel::setNameDraft(const QString& draft)
{
    const QString cut = profile_panel::cutDraft(draft);
    const bool changed = cut != m_nameDraft;
    m_nameDraft = cut;
    const QUuid id = openProfile().id;
    // Judged as the store will keep it, so a name that the cut makes another's is never stored.
    if (profile_panel::nameStatus(cut, id, m_store.profiles()) == ProfileNameCheck::fine)
        m_store.renameProfile(id, cut);
    // Signals also when only the cut made a difference: the draft may equal the previous one while
    // the field still shows the longer text, and it must be told to go back.
    if (changed || cut != draft)
        Q_EMIT nameDraftChanged();
}

QString ProfilePanelModel::nameMessage() const
{
    return profile_panel::nameMessage(profile_panel::nameStatus(m_nameDraft, openProfile().id, m_store.profiles()), m_nameDraft);
}

void ProfilePanelModel::nameEditingEnded()
{
    // An empty or taken name is tolerated while typing, but when editing ends the draft returns to
    // the stored name.
    if (profile_panel::nameStatus(m_nameDraft, openProfile().id, m_store.profiles()) != ProfileNameCheck::fine)
        setNameDraft(openProfile().name);
}

QStringList ProfilePanelModel::contextTitles()
{
    return settings::contextTitles();
}

int ProfilePanelModel::contextIndex() const
{
    const auto context = settings::shownContext(openProfile().contextSlug);
    // The enum value serves as the index, and -1 stands for a slug that matches no shown context.
    return context ? int(*context) : -1;
}

QString ProfilePanelModel::contextQuote() const
{
    const auto context = settings::shownContext(openProfile().contextSlug);
    return context ? settings::contextQuote(*context) : QString();
}

void ProfilePanelModel::setVariationCount(int count)
{
    m_store.setVariationCount(openProfile().id, count);
    // The store keeps the count within 1 to 10: a clamped value shows as stored.
    Q_EMIT profilesChanged();
}

void ProfilePanelModel::stepVariation(int step)
{
    // Steps from the stored count, so what the view shows has no part in the result.
    setVariationCount(int(profile_panel::steppedVariation(openProfile().variationCount, step)));
}

void ProfilePanelModel::setCustomInstructions(const QString& text)
{
    m_store.setCustomInstructions(openProfile().id, text);
    // The field always shows the stored text, refused or cut.
    Q_EMIT profilesChanged();
}

QString ProfilePanelModel::instructionsNote() const
{
    return profile_panel::instructionsNote(openProfile().customInstructions);
}

QVariantList ProfilePanelModel::refusedInstructions(const QString& edited, int caret) const
{
    const auto refused = profile_panel::refusedTyping(openProfile().customInstructions, edited, caret);
    if (!refused)
        return {};
    // The start and end of the range as a list of two; an empty list means that the edit fits.
    return {QVariant::fromValue(refused->first), QVariant::fromValue(refused->second)};
}

bool ProfilePanelModel::draftsUnderline() const
{
    // A flag that was never set reads as off.
    return newDraftsFlags(m_store.newDrafts()).underlines.value_or(false);
}

void ProfilePanelModel::setDraftsUnderline(bool on)
{
    // Gives no value for prediction, so the call states the underline choice alone;
    // setDraftsPredict does the reverse.
    m_store.setNewDrafts(on, std::nullopt);
}

bool ProfilePanelModel::draftsPredict() const
{
    return newDraftsFlags(m_store.newDrafts()).predict.value_or(false);
}

void ProfilePanelModel::setDraftsPredict(bool on)
{
    m_store.setNewDrafts(std::nullopt, on);
}

void ProfilePanelModel::panelShown()
{
    // Set first, because takeProfileToOpen ignores requests while the panel is hidden.
    m_shown = true;
    // Each showing starts at the default profile. The reset comes before the request is taken, or
    // it would discard the profile just asked for.
    m_openID.reset();
    takeProfileToOpen();
    openChanged();
    // openChanged skips the name when the same profile is open, so it is loaded here regardless; a
    // refused draft left from the last showing is thus replaced.
    m_shownID = openProfile().id;
    setNameDraft(openProfile().name);
}

void ProfilePanelModel::panelHidden()
{
    m_shown = false;
}

void ProfilePanelModel::open(int index)
{
    // Guards the lookup below against an index such as -1 for no selection.
    if (index < 0 || index >= m_store.profiles().size())
        return;
    m_openID = m_store.profiles().at(index).id;
    openChanged();
}

void ProfilePanelModel::addProfile(bool duplicate)
{
    // The open profile's id makes a copy of it, no id makes a profile with default settings. When
    // the store adds nothing, the open profile and the focus stay as they are.
    const auto added = m_store.addProfile(duplicate ? std::optional(openProfile().id) : std::nullopt);
    if (!added)
        return;
    m_openID = added->id;
    // Loads the new profile's name before the focus is requested, so the field already holds it.
    openChanged();
    Q_EMIT nameFocusRequested();
}

void ProfilePanelModel::makeDefault()
{
    m_store.setDefaultProfile(openProfile().id);
}

void ProfilePanelModel::deleteOpenProfile()
{
    // Read before the reset below, after which openProfile would give the default instead.
    const QUuid id = openProfile().id;
    // Reset before the deletion, so that signals the store sends meanwhile no longer look for the
    // profile being removed.
    m_openID.reset();
    m_store.deleteProfile(id);
    openChanged();
}

void ProfilePanelModel::setContext(int index)
{
    // The index is taken as a position among the enum's cases, while contextIndex gives the enum
    // value itself, so contextTitles must keep the same order as both.
    const auto all = json::allCases<DomainProfile>();
    if (index < 0 || index >= int(all.size()))
        return;
    m_store.setDomain(openProfile().id, all[std::size_t(index)]);
}
