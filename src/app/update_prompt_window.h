#pragma once
// The update prompt's own window: an ordinary dialog window made on the first question, shown
// while the prompt asks and hidden once it is answered; closing it answers "later".

#include <QObject>

#include <memory>

class QQuickItem;
class QQuickWindow;
class UpdatePrompt;

class UpdatePromptWindow : public QObject {
    Q_OBJECT
public:
    explicit UpdatePromptWindow(UpdatePrompt& prompt, QObject* parent = nullptr);
    ~UpdatePromptWindow() override;

private:
    void follow();
    bool load();

    UpdatePrompt& m_prompt;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_view = nullptr;
};
