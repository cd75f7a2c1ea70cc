/*
 * Wires the way from a shortcut or a desktop service request to the selected text, and the way
 * back that writes a fix into another app's field. The router and the services provider are built
 * without targets or accessibility; setPressTargets() and connectAccessibility() later give both
 * of them the same ones. Until connectAccessibility() has run there is no writer, so writes answer
 * with apiDisabled and asking for the guide does nothing.
 */
#include "app/capture_wiring.h"

#include "flows/review_flow.h"
#include "ui/layers.h"
#include "ui/release_hold.h"
#include "common/logging.h"

#include <QClipboard>
#include <QGuiApplication>

PARLAVENT_LOGGER(lcCaptureWiring, "ParlaventApp")

CaptureWiring::CaptureWiring(CaptureNeeds needs)
    : m_desktop(needs.desktop), m_setup(needs.setup),
      copyToRead(m_desktop.pasteboard, m_desktop.keyPoster, m_desktop.workspace, m_desktop.secureInput, m_desktop.clock,
                 QCoreApplication::applicationPid()),
      router(trust, m_desktop.workspace, copyToRead, nullptr, QCoreApplication::applicationPid()),
      servicesProvider(m_desktop.workspace, nullptr),
      servicesBus(servicesProvider)
{
    // The app written to fetches a paste from our event loop, and gives up after about a second.
    QObject::connect(&writes, &WriteActivity::began, &writes, [] { ReleaseHold::instance().hold(); });
    // Gives back the hold taken when the write began, so the hold spans the whole time in which
    // the other app may fetch the paste.
    QObject::connect(&writes, &WriteActivity::settled, &writes, [] { ReleaseHold::instance().letGo(); });
}

void CaptureWiring::setPressTargets(PressTargets& targets)
{
    router.setTargets(targets);
    servicesProvider.setTargets(targets);
}

void CaptureWiring::connectAccessibility(Accessibility& accessibility)
{
    // Order matters: the onboarding model is built on the switch, and the guide on the onboarding
    // model. Call this once, as a second emplace would destroy the switch beneath the other two.
    m_accessibilitySwitch.emplace();
    m_accessibilityOnboarding.emplace(*m_accessibilitySwitch);
    // A fresh grant is spoken through the app's announcer.
    QObject::connect(&*m_accessibilityOnboarding, &AccessibilityOnboardingViewModel::announcement,
                     &*m_accessibilityOnboarding, [this](const QString& text) { m_desktop.announcer.post(text); });
    trust.setSource(&*m_accessibilityOnboarding);
    m_accessibilityGuide.emplace(m_desktop.clock, Layers::shared(), *m_accessibilityOnboarding, m_setup);
    m_writer.emplace(AccessibilityWriter::Ports{accessibility, m_desktop.pasteboard, m_desktop.keyPoster, m_desktop.workspace,
                                                m_desktop.clock, &writes});
    router.setAccessibility(&accessibility);
    servicesProvider.setAccessibility(&accessibility);
}

WriteResult CaptureWiring::writeReplacement(const Suggestion& fix, const AXElement& element,
                                            std::optional<AXRange> selectedRange)
{
    if (!m_writer)
        return WriteResult::writeError(AXError::apiDisabled);
    Accessibility* ax = m_desktop.accessibilityPort();
    // The fix's range counts from the start of the selection and has to lie inside it. For a
    // selection of length 50, a fix at 10 with length 5 ends at 15 and fits; one at 48 ends at 53
    // and takes the ordinary write below.
    const bool fits = selectedRange && selectedRange->location >= 0 && fix.range.location >= 0 && fix.range.length >= 0
        && selectedRange->length >= fix.range.location + fix.range.length;
    if (!fits || !ax || !ax->takesTextOnlyByPaste(element))
        return m_writer->writeReplacement(fix, element, selectedRange);
    // The field's app takes the text only by paste: it comes to the front, and the fix is one step
    // of its undo.
    if (const AXResult<qint64> process = ax->processIdentifier(element); process.ok())
        m_desktop.workspace.activateApplication(*process);
    // Adding the selection's start gives the position in the field: a selection at 100 and a fix
    // at 10 write at 110. The write is a task while this method returns a plain result, so
    // waitForWrite() sees it through before returning.
    return ReviewFlow::waitForWrite(m_writer->replaceInOneStep(selectedRange->location + fix.range.location, fix.range.length,
                                                               fix.original, fix.replacement, element));
}

// The texts and the element are taken by value so that the coroutine keeps its own while
// suspended. The writer is a bare pointer and must outlive the task.
QCoro::Task<WriteResult> CaptureWiring::replaceInOneStep(AccessibilityWriter* writer, qint64 location, qint64 length,
                                                         QString oldText, QString replacement, AXElement element)
{
    if (writer == nullptr)
        co_return WriteResult::writeError(AXError::apiDisabled);
    co_return co_await writer->replaceInOneStep(location, length, std::move(oldText), std::move(replacement),
                                                std::move(element));
}

void CaptureWiring::showAccessibilityGuide()
{
    if (m_accessibilityGuide)
        m_accessibilityGuide->show();
}

// Every X11 app offers its current selection as PRIMARY.
void CaptureWiring::serveDesktopAction(SelectionAction action)
{
    qCInfo(lcCaptureWiring) << "request: service" << (action == SelectionAction::translate ? "translate" : "pronounce");
    // Where the platform has no such selection, Qt returns an empty string, and that is passed on
    // as it is.
    const QString selected = QGuiApplication::clipboard()->text(QClipboard::Selection);
    // A result that tests true means the request was refused; success logs nothing more.
    if (servicesProvider.serveRequest(action, selected))
        qCInfo(lcCaptureWiring) << "request: service refused";
}
