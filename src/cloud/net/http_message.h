#pragma once
// The request and response records that every transport of the AI providers takes and gives:
// a URL request (address, method, header fields, optional body, time-out) and an HTTP response
// (address, status, version, header fields). Header lookups ignore letter case.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <optional>

class HttpHeaders {
public:
    using Field = QPair<QString, QString>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> fields) : m_fields(fields) {}

    // The value of the first field whose name matches, ignoring case.
    std::optional<QString> value(QStringView name) const;
    bool contains(QStringView name) const { return value(name).has_value(); }
    // Sets a field, replacing every field of that name (in any case).
    void set(const QString& name, const QString& value);
    // Adds a field as it is, keeping any other of the same name (a parsed response keeps both
    // spellings of a name that differs only in case).
    void append(const QString& name, const QString& value) { m_fields.append({name, value}); }
    void remove(QStringView name);

    const QList<Field>& fields() const { return m_fields; }
    qsizetype size() const { return m_fields.size(); }
    bool isEmpty() const { return m_fields.isEmpty(); }

    friend bool operator==(const HttpHeaders&, const HttpHeaders&) = default;

private:
    QList<Field> m_fields;
};

struct HttpRequest {
    QUrl url;  // empty: the request has no address
    QString method;  // empty: GET
    HttpHeaders headers;
    std::optional<QByteArray> body;
    double timeoutInterval = 60;  // seconds; 0 or less: the transport's own limit

    HttpRequest() = default;
    explicit HttpRequest(QUrl address) : url(std::move(address)) {}
};

struct HttpResponse {
    QUrl url;
    int status = 0;
    QString httpVersion = QStringLiteral("HTTP/1.1");
    HttpHeaders headers;

    std::optional<QString> header(QStringView name) const { return headers.value(name); }
};

// The text without spaces and tabs at either end (header values, event-stream fields).
QStringView trimmedSpacesAndTabs(QStringView text);

// Whether a header name or value holds a character that would end its line on the wire, or let a
// server read it so: LF, VT, FF, CR, NEL, LS, PS or NUL.
bool breaksHeaderLine(QStringView text);
// Every transport runs this on each header field it writes, before anything is sent: a field that
// breaks its line could add fields or a second request of its own. Throws
// ProviderRegistryError::unsafeDestination.
void requireSafeHeaderField(QStringView name, QStringView value);
