#include "capture/services_provider.h"

#include "capture/ax_attributes.h"
#include "capture/press_targets.h"
#include "capture/selection_reader.h"
#include "common/logging.h"
#include "model/inline_block.h"

#include <QCoreApplication>

PARLAVENT_LOGGER(lcServicesProvider, "ServicesProvider")

ServicesProvider::ServicesProvider(Workspace& workspace, PressTargets* targets)
    : m_workspace(workspace), m_targets(targets ? targets : &noPressTargets())
{
}

ServicesProvider::~ServicesProvider() = default;

void ServicesProvider::setAccessibility(Accessibility* ax)
{
    m_ax = ax;
    m_reader = ax ? std::make_unique<SelectionReader>(*ax, m_workspace, QCoreApplication::applicationPid()) : nullptr;
}

std::optional<QString> ServicesProvider::serveRequest(SelectionAction action, const std::optional<QString>& text)
{
    std::optional<Sender> sender;
    if (const auto front = m_workspace.frontmostApplication()) {
        sender = Sender{
            front->bundleIdentifier.isEmpty() ? std::nullopt : std::optional(front->bundleIdentifier),
            front->localizedName.isEmpty() ? std::nullopt : std::optional(front->localizedName),
            front->processIdentifier,
        };
    }
    return readServicesSelection(action, text, sender, m_targets->pointerPosition());
}

std::optional<QString> ServicesProvider::readServicesSelection(SelectionAction action, const std::optional<QString>& text,
                                                               const std::optional<Sender>& sender, QPointF pointer)
{
    if (!text || text->trimmed().isEmpty())
        return QCoreApplication::translate("ServicesProvider", "Nothing was selected.");
    if (sender && isPasswordManager(sender->bundleIdentifier)) {
        qCInfo(lcServicesProvider) << "Services: refused text from an excluded app";
        return excludedArrivalMessage(sender->name);
    }

    SelectionContext context;
    context.text = *text;
    const bool fromProcess = sender && sender->processIdentifier;
    if (m_ax)
        context.element = fromProcess ? m_ax->applicationElement(*sender->processIdentifier) : m_ax->systemWideElement();
    if (fromProcess && m_reader) {
        if (const auto focused = axElementAttribute(*m_ax, context.element, AXAttribute::focusedUIElement))
            context.isReadOnly = !m_reader->isEditable(*focused);
    }
    context.selectionRect = QRectF(pointer, QSizeF(1, 1));
    context.viaServices = true;

    m_targets->closeActionWindow();
    if (action == SelectionAction::pronounce)
        m_targets->showPronounce(context);
    else
        m_targets->showTranslate(context);
    return std::nullopt;
}
