// The time from the check shortcut's key event to the selection context, with "hello" selected in
// a GTK editor (mousepad) after characters outside the BMP, against the bare AT-SPI calls that the
// reader needs, made directly in the same run, each once: the focused element's role and states
// (the secure-field and focus tests), the interfaces it implements (the settable tests), its whole
// text and character count (to convert offsets), its selection, the selected range's text (the
// write-back test) and the range's extents.
// The road is timed from the key event's arrival in this process (the X event that
// X11HotkeyCenter reads, whose handler runs in the same call) to the context; the way from XTest
// to the arrival is the X server's and is reported apart.
// Target: the road takes at most 1.5 times the bare calls (median of the rounds).
// Runs inside the headless desktop of scripts/with-desktop.sh (started here when needed).
// Exits non-zero when the target is missed.
#include "bench/bench_desktop.h"
#include "capture/ax_attributes.h"
#include "capture/copy_to_read.h"
#include "capture/hotkey_press_router.h"
#include "capture/press_targets.h"
#include "platform/linux/linux_accessibility.h"
#include "platform/linux/x11_hotkey_center.h"
#include "platform/linux/x11_key_poster.h"
#include "platform/linux/x11_pasteboard.h"
#include "platform/linux/x11_secure_event_input.h"
#include "platform/linux/x11_workspace.h"
#include "support/capture/capture_fakes.h"
#include "support/platform/desktop_apps.h"
#include "support/platform/in_memory_defaults.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atspi/atspi.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>

namespace {

using BenchClock = std::chrono::steady_clock;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double elapsedMs(BenchClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

AtspiAccessible* applicationOf(pid_t pid)
{
    AtspiAccessible* desktop = atspi_get_desktop(0);
    AtspiAccessible* found = nullptr;
    const int count = atspi_accessible_get_child_count(desktop, nullptr);
    for (int i = 0; i < count && !found; ++i) {
        AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (app && pid_t(atspi_accessible_get_process_id(app, nullptr)) == pid)
            found = app;
        else if (app)
            g_object_unref(app);
    }
    g_object_unref(desktop);
    return found;
}

// The first descendant with the focused state, depth first.
AtspiAccessible* focusedBelow(AtspiAccessible* node, int depth = 0)
{
    AtspiStateSet* states = atspi_accessible_get_state_set(node);
    const bool focused = atspi_state_set_contains(states, ATSPI_STATE_FOCUSED);
    g_object_unref(states);
    if (focused)
        return static_cast<AtspiAccessible*>(g_object_ref(node));
    if (depth > 30)
        return nullptr;
    const int count = atspi_accessible_get_child_count(node, nullptr);
    for (int i = 0; i < count; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(node, i, nullptr);
        if (!child)
            continue;
        AtspiAccessible* found = focusedBelow(child, depth + 1);
        g_object_unref(child);
        if (found)
            return found;
    }
    return nullptr;
}

// The calls the reader needs, on the focused element known from focus events. The app's element
// is not looked up: the port keeps it from the first press on, as a direct client would.
bool bareRead(AtspiAccessible* focused)
{
    atspi_accessible_get_role(focused, nullptr);
    AtspiStateSet* states = atspi_accessible_get_state_set(focused);
    const bool editable = atspi_state_set_contains(states, ATSPI_STATE_EDITABLE);
    g_object_unref(states);
    GArray* interfaces = atspi_accessible_get_interfaces(focused);
    const bool writable = interfaces != nullptr && interfaces->len > 0;
    if (interfaces)
        g_array_free(interfaces, TRUE);
    AtspiText* text = atspi_accessible_get_text_iface(focused);
    if (!text)
        return false;
    gchar* whole = atspi_text_get_text(text, 0, -1, nullptr);
    const int characters = atspi_text_get_character_count(text, nullptr);
    AtspiRange* selection = atspi_text_get_selection(text, 0, nullptr);
    gchar* selected = atspi_text_get_text(text, selection->start_offset, selection->end_offset, nullptr);
    AtspiRect* extents =
        atspi_text_get_range_extents(text, selection->start_offset, selection->end_offset, ATSPI_COORD_TYPE_SCREEN, nullptr);
    const bool ok =
        editable && writable && whole && characters > 0 && selected && std::strcmp(selected, "hello") == 0 && extents->width > 0;
    g_free(whole);
    g_free(selected);
    g_free(extents);
    g_free(selection);
    g_object_unref(text);
    return ok;
}

// Forwards to the port and adds up the time of each kind of call (for the breakdown).
class TimedAccessibility final : public Accessibility {
public:
    explicit TimedAccessibility(Accessibility& port) : m_port(port) {}
    std::map<QString, double> spent;
    template <typename F> auto timed(const QString& name, F&& call)
    {
        const auto start = BenchClock::now();
        auto result = call();
        spent[name] += elapsedMs(start);
        return result;
    }
    AXElement systemWideElement() override { return m_port.systemWideElement(); }
    AXElement applicationElement(qint64 pid) override
    {
        return timed(QStringLiteral("applicationElement"), [&] { return m_port.applicationElement(pid); });
    }
    AXResult<AXValue> copyAttribute(const AXElement& element, const QString& attribute) override
    {
        return timed(attribute, [&] { return m_port.copyAttribute(element, attribute); });
    }
    AXResult<AXValue> copyParameterizedAttribute(const AXElement& element, const QString& attribute,
                                                 const AXValue& parameter) override
    {
        return timed(attribute, [&] { return m_port.copyParameterizedAttribute(element, attribute, parameter); });
    }
    AXError setAttribute(const AXElement& element, const QString& attribute, const AXValue& value) override
    {
        return m_port.setAttribute(element, attribute, value);
    }
    AXResult<bool> isAttributeSettable(const AXElement& element, const QString& attribute) override
    {
        return timed(QStringLiteral("settable ") + attribute, [&] { return m_port.isAttributeSettable(element, attribute); });
    }
    AXResult<qint64> processIdentifier(const AXElement& element) override { return m_port.processIdentifier(element); }
    AXError setMessagingTimeout(const AXElement& element, double seconds) override
    {
        return m_port.setMessagingTimeout(element, seconds);
    }
    bool isChromiumElement(const AXElement& element) override
    {
        return timed(QStringLiteral("isChromiumElement"), [&] { return m_port.isChromiumElement(element); });
    }
    std::unique_ptr<AXObserver> createObserver(qint64 pid, AXObserver::Callback callback) override
    {
        return m_port.createObserver(pid, std::move(callback));
    }
    void beginReadBatch() override { m_port.beginReadBatch(); }
    void endReadBatch() override { m_port.endReadBatch(); }

private:
    Accessibility& m_port;
};

}  // namespace

int main(int argc, char** argv)
{
    bench_desktop::enter(argc, argv);
    QApplication application(argc, argv);
    LinuxAccessibility ax{Clock::system()};
    QTemporaryDir home;
    QString note;
    for (int i = 0; note.size() < 2000; ++i)
        note += QStringLiteral("Line %1 with \U0001F600 and \U0001D11E in it.\n").arg(i);
    const qint64 at = note.size() + 7;
    note += QStringLiteral("Say \U0001F600 hello there.\n");
    if (!ax.isAvailable()) {
        std::fprintf(stderr, "selection read: no accessibility bus\n");
        return 1;
    }
    const auto target = TargetApp::mousepad(home, note);
    if (!target) {
        std::printf("selection read: mousepad is not installed, nothing measured\n");
        return 0;
    }
    const AXElement app = target->waitForApplication(ax);
    std::optional<AXElement> view;
    waitForCondition(
        [&] {
            view = findByRole(ax, app, AXRole::textArea);
            return view && axValueText(ax, *view) == note;
        },
        20000);
    X11Workspace workspace;
    const qint64 pid = target->process.processId();
    const bool inFront = QTest::qWaitFor(
        [&] {
            workspace.activateApplication(pid);
            QTest::qWait(50);
            const auto front = workspace.frontmostApplication();
            return front && front->processIdentifier == pid;
        },
        10000);
    if (!inFront || !view || ax.setAttribute(*view, AXAttribute::selectedTextRange, AXRange{at, 5}) != AXError::success) {
        std::fprintf(stderr, "selection read: the editor's text cannot be selected\n");
        return 1;
    }
    // Every press needs the editor's field focused, as the port knows it from focus events and as
    // the app reports it over AT-SPI, with "hello" still selected: the shortcut's grab takes the
    // keyboard from the editor and gives it back, and on a busy machine the focus events of that
    // can arrive after the press has ended. Each press waits for that, however long it takes the
    // editor (up to a minute), and a miss says what was still missing.
    AtspiAccessible* focused = nullptr;
    struct Readiness {
        bool portFocus = false;
        bool focusedState = false;
        int selectionStart = -1;
        int selectionEnd = -1;
    };
    Readiness seen;
    const auto ready = [&] {
        seen = {};
        if (!focused) {
            if (AtspiAccessible* atspiApp = applicationOf(pid_t(pid))) {
                focused = focusedBelow(atspiApp);
                g_object_unref(atspiApp);
            }
        }
        if (!focused)
            return false;
        AtspiStateSet* states = atspi_accessible_get_state_set(focused);
        seen.focusedState = atspi_state_set_contains(states, ATSPI_STATE_FOCUSED);
        g_object_unref(states);
        if (AtspiText* text = atspi_accessible_get_text_iface(focused)) {
            if (AtspiRange* selection = atspi_text_get_selection(text, 0, nullptr)) {
                seen.selectionStart = selection->start_offset;
                seen.selectionEnd = selection->end_offset;
                g_free(selection);
            }
            g_object_unref(text);
        }
        seen.portFocus = axElementAttribute(ax, app, AXAttribute::focusedUIElement) == view;
        return seen.portFocus && seen.focusedState && seen.selectionEnd - seen.selectionStart == 5;
    };
    constexpr int readyLimitMs = 60000;
    const auto waitReady = [&](const char* before) {
        QElapsedTimer waited;
        waited.start();
        if (waitForCondition(ready, readyLimitMs))
            return true;
        std::fprintf(stderr,
                     "selection read: waited %.1f s before %s for the editor's field to be focused with \"hello\" "
                     "selected, in vain: %s, %s, selection %d to %d\n",
                     waited.elapsed() / 1000.0, before, seen.portFocus ? "the port's focused element" : "not the port's focused element",
                     seen.focusedState ? "focused state" : "no focused state", seen.selectionStart, seen.selectionEnd);
        return false;
    };
    if (!waitReady("the first press"))
        return 1;
    // Between presses: the pace the figures were always taken at (the app answers slowly for a few
    // milliseconds after a key event, and each press should meet it settled, whichever side it
    // times), then the wait for the field as above.
    const auto settleAndWaitReady = [&](const char* before) {
        QTest::qWait(20);
        return waitReady(before);
    };

    FakeAccessibilityTrust trust;
    X11Pasteboard pasteboard;
    X11KeyPoster keys(Clock::system());
    X11SecureEventInput secureInput;
    CopyToRead copy(pasteboard, keys, workspace, secureInput, Clock::system(), QCoreApplication::applicationPid());
    QEventLoop waiting;
    std::optional<SelectionContext> checked;
    const char* otherWay = nullptr;
    BenchClock::time_point pressed;
    BenchClock::time_point arrived;
    std::vector<double> road;
    // A press ends the wait: the check with its selection, else the way the router went.
    struct BenchPressTargets final : public PressTargets {
        BenchPressTargets(QEventLoop& loop, const char*& way, std::optional<SelectionContext>& read,
                          std::vector<double>& times, const BenchClock::time_point& start)
            : waiting(loop), otherWay(way), checked(read), road(times), arrived(start)
        {
        }
        void closeActionWindow() override {}
        void closeReviewPopup() override {}
        std::optional<SelectionContext> readOwnSelection() override { return std::nullopt; }
        void showSetup(SetupStep) override
        {
            otherWay = "the router asked for Setup";
            waiting.quit();
        }
        void showWrite(const std::optional<DraftArrival>&) override
        {
            otherWay = "the router found nothing selected and opened Write";
            waiting.quit();
        }
        void showTranslate(const SelectionContext&) override {}
        void showPronounce(const SelectionContext&) override {}
        void showTranslateEmpty(std::optional<qint64>, const QRectF&) override {}
        void startCheck(const SelectionContext& context, const std::optional<QString>&) override
        {
            road.push_back(elapsedMs(arrived));
            checked = context;
            waiting.quit();
        }
        QPointF pointerPosition() override { return {}; }

        QEventLoop& waiting;
        const char*& otherWay;
        std::optional<SelectionContext>& checked;
        std::vector<double>& road;
        const BenchClock::time_point& arrived;
    } targets(waiting, otherWay, checked, road, arrived);
    ShortcutPressRouter router(trust, workspace, copy, &targets, QCoreApplication::applicationPid());
    TimedAccessibility timedAx(ax);
    const bool breakdown = qEnvironmentVariableIsSet("PARLAVENT_BENCH_BREAKDOWN");
    router.setAccessibility(breakdown ? static_cast<Accessibility*>(&timedAx) : &ax);
    InMemoryDefaults defaults;
    X11HotkeyCenter center(defaults);
    std::vector<double> keyDelivery;

    // Each round presses the shortcut twice: once for the road, once for the bare calls, both
    // timed from the key event's arrival, so that both meet the app as the key event leaves it.
    std::vector<double> bare;
    bool bareSide = false;
    bool bareReadOk = false;
    center.take(ShortcutName::readSelection);
    QObject::connect(&center, &HotkeyCenter::keyUp, [&](const QString& name) {
        if (name != ShortcutName::readSelection)
            return;
        arrived = BenchClock::now();
        if (bareSide) {
            bareReadOk = bareRead(focused);
            bare.push_back(elapsedMs(arrived));
            waiting.quit();
            return;
        }
        keyDelivery.push_back(std::chrono::duration<double, std::milli>(arrived - pressed).count());
        router.checkPress(std::nullopt);
    });
    const int d = keys.keyCodeForCharacter(QStringLiteral("d")).value_or(40);
    // Each press waits for its own end (the context, or the router's other way out) on a timer of
    // its own, so a press never ends on an earlier press's time-out.
    constexpr int pressLimitMs = 30000;
    QTimer pressLimit;
    pressLimit.setSingleShot(true);
    pressLimit.setInterval(pressLimitMs);
    QObject::connect(&pressLimit, &QTimer::timeout, &waiting, &QEventLoop::quit);
    QElapsedTimer pressWaited;
    const auto press = [&] {
        pressed = BenchClock::now();
        pressWaited.start();
        keys.postKeystroke(d, Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier);
        pressLimit.start();
        waiting.exec();
        pressLimit.stop();
    };

    constexpr int rounds = 30;
    for (int round = 0; round < rounds + 3; ++round) {
        checked.reset();
        otherWay = nullptr;
        bareSide = false;
        if (round > 0 && !settleAndWaitReady("a press"))
            return 1;
        press();
        if (!checked || checked->text != QStringLiteral("hello")) {
            std::fprintf(stderr, "selection read: press %d read no selection: waited %.1f s for its context (limit %d s): %s\n",
                         2 * round + 1, pressWaited.elapsed() / 1000.0, pressLimitMs / 1000,
                         checked          ? "it held other text"
                         : otherWay       ? otherWay
                                          : "none came");
            return 1;
        }
        bareSide = true;
        bareReadOk = false;
        if (!settleAndWaitReady("a press of the bare calls"))
            return 1;
        press();
        if (!bareReadOk) {
            std::fprintf(stderr, "selection read: press %d of the bare calls read no selection (waited %.1f s, limit %d s): %s\n",
                         2 * round + 2, pressWaited.elapsed() / 1000.0, pressLimitMs / 1000,
                         bare.size() == std::size_t(round + 1) ? "the calls failed" : "the key event did not arrive");
            return 1;
        }
    }
    g_object_unref(focused);
    // The first rounds warm the caches of both sides.
    road.erase(road.begin(), road.begin() + 3);
    bare.erase(bare.begin(), bare.begin() + 3);
    const double roadMs = median(road);
    const double bareMs = median(bare);
    const double ratio = roadMs / bareMs;
    std::printf("selection read (median of %d rounds): key event's arrival to context %.2f ms, bare AT-SPI calls %.2f ms\n",
                rounds, roadMs, bareMs);
    keyDelivery.erase(keyDelivery.begin(), keyDelivery.begin() + 3);
    std::printf("  apart: the key event's way from XTest to its arrival (the X server's): %.2f ms\n", median(keyDelivery));
    for (const auto& [name, ms] : timedAx.spent)
        std::printf("  %s: %.2f ms a press\n", qPrintable(name), ms / (rounds + 3));
    std::printf("  arrival to context / bare calls = %.2f (target <= 1.5)\n", ratio);
    if (ratio > 1.5) {
        std::fprintf(stderr, "selection read: target missed\n");
        return 1;
    }
    return 0;
}
