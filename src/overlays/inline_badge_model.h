#pragma once
// What the badge beside a followed text field shows: the number of issues, or that the field is
// followed, being checked or withdrawn; the app's name, a failure line, the paragraph's language
// when it differs from the user's, the sign-in dot and the predictions' note. The overlays write
// it on every refresh; every setter stays silent when the value is equal, so the views only hear
// of real changes. Main thread only.

#include <QObject>
#include <QString>

#include <optional>

class InlineBadgeModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int stateKind READ stateKind NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    Q_PROPERTY(QString appName READ appName NOTIFY appNameChanged)
    Q_PROPERTY(QString failure READ failureText NOTIFY failureChanged)
    Q_PROPERTY(QString language READ languageText NOTIFY languageChanged)
    Q_PROPERTY(bool languageSkipped READ languageSkipped NOTIFY languageSkippedChanged)
    Q_PROPERTY(bool signInDot READ signInDot NOTIFY signInDotChanged)
    Q_PROPERTY(QString predictionQuiet READ predictionQuietText NOTIFY predictionQuietChanged)
    Q_PROPERTY(QString accessibilityText READ accessibilityText NOTIFY contentChanged)
    Q_PROPERTY(QString accessibilityIdentifier READ accessibilityIdentifier NOTIFY stateChanged)
    Q_PROPERTY(QString languageTag READ languageTag NOTIFY languageChanged)
public:
    enum class Kind { count, focused, checking, withdrawn };
    Q_ENUM(Kind)
    struct State {
        Kind kind = Kind::focused;
        int count = 0;  // issues shown, for `count`
        static State issues(int n) { return {Kind::count, n}; }
        friend bool operator==(const State&, const State&) = default;
    };

    explicit InlineBadgeModel(QObject* parent = nullptr);

    const State& state() const { return m_state; }
    void setState(const State& state);
    int stateKind() const { return int(m_state.kind); }
    int count() const { return m_state.kind == Kind::count ? m_state.count : 0; }
    const QString& appName() const { return m_appName; }
    void setAppName(const QString& name);
    const std::optional<QString>& failure() const { return m_failure; }
    void setFailure(const std::optional<QString>& failure);
    QString failureText() const { return m_failure.value_or(QString()); }
    const std::optional<QString>& language() const { return m_language; }
    void setLanguage(const std::optional<QString>& language);
    QString languageText() const { return m_language.value_or(QString()); }
    bool languageSkipped() const { return m_languageSkipped; }
    void setLanguageSkipped(bool skipped);
    bool signInDot() const { return m_signInDot; }
    void setSignInDot(bool dot);
    const std::optional<QString>& predictionQuiet() const { return m_predictionQuiet; }
    void setPredictionQuiet(const std::optional<QString>& note);
    QString predictionQuietText() const { return m_predictionQuiet.value_or(QString()); }

    // What the badge reads to a screen reader: the state, the paragraph's language and the
    // predictions' note.
    QString accessibilityText() const;
    QString accessibilityIdentifier() const;
    // The language's base code, upper-cased ("PT" for pt-BR); empty without a language.
    QString languageTag() const;

    Q_INVOKABLE void click() { Q_EMIT clicked(); }
    Q_INVOKABLE void showMenu() { Q_EMIT menuRequested(); }

Q_SIGNALS:
    // A click on the badge, and a request for its menu at it.
    void clicked();
    void menuRequested();
    void stateChanged();
    void appNameChanged();
    void failureChanged();
    void languageChanged();
    void languageSkippedChanged();
    void signInDotChanged();
    void predictionQuietChanged();
    // Any of the fields the accessibility text reads.
    void contentChanged();

private:
    State m_state;
    QString m_appName;
    std::optional<QString> m_failure;
    std::optional<QString> m_language;
    bool m_languageSkipped = false;
    bool m_signInDot = false;
    std::optional<QString> m_predictionQuiet;
};
