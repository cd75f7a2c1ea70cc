#include "capture/press_targets.h"

namespace {
class NoPressTargets final : public PressTargets {
public:
    void closeActionWindow() override {}
    void closeReviewPopup() override {}
    std::optional<SelectionContext> readOwnSelection() override { return std::nullopt; }
    void showSetup(SetupStep) override {}
    void showWrite(const std::optional<DraftArrival>&) override {}
    void showTranslate(const SelectionContext&) override {}
    void showPronounce(const SelectionContext&) override {}
    void showTranslateEmpty(std::optional<qint64>, const QRectF&) override {}
    void startCheck(const SelectionContext&, const std::optional<QString>&) override {}
    QPointF pointerPosition() override { return {}; }
};
}  // namespace

PressTargets& noPressTargets()
{
    static NoPressTargets none;
    return none;
}
