#pragma once
// Makes the rewrite and translate card of a selection for the card controller: the model with the
// app's services, and the view model its view reads (a child of the model). The controller
// connects the model's requests (accept, close, edit profiles, sign in) and its contentChanged,
// shows the view `InlineRewriteCardView` with `card` set to the view model, and then calls
// `model->run()`; its Up and Down keys call `moveFocus`, Return `accept` with `focusedOption()`.

#include "cards/rewrite_card_model.h"
#include "cards/rewrite_card_view_model.h"

#include <memory>

struct RewriteCard {
    std::unique_ptr<InlineRewriteCardModel> model;
    RewriteCardViewModel* view = nullptr;  // owned by the model
};

struct RewriteCardServices {
    InlineRewriteCardModel::Services model;
    RewriteCardViewModel::Services view;
};

// Gives each new card the app's services, asked anew for each card: the app makes some of them
// (the speaker, the profiles) on first use. Implemented by the app; doubled in tests by
// `SettableRewriteCardServices`.
class RewriteCardServicesProvider {
public:
    virtual ~RewriteCardServicesProvider() = default;
    virtual RewriteCardServices rewriteCardServices() = 0;
};

class RewriteCardFactory {
public:
    explicit RewriteCardFactory(RewriteCardServicesProvider& services) : m_services(services) {}

    // `language`: the language recorded for the paragraph that holds the selection, if any.
    RewriteCard make(InlineRewriteCardModel::Kind kind, SuggestionRange selection, const QString& text, const QString& appName,
                     const std::optional<QString>& language) const
    {
        RewriteCardServices services = m_services.rewriteCardServices();
        RewriteCard card;
        card.model =
            std::make_unique<InlineRewriteCardModel>(kind, selection, text, appName, language, std::move(services.model));
        card.view = new RewriteCardViewModel(*card.model, std::move(services.view), card.model.get());
        if (card.model->environment().clientRefused())
            card.model->refuseClient();
        return card;
    }

private:
    RewriteCardServicesProvider& m_services;
};
