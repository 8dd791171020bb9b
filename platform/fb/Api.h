#pragma once

// Internal: access to the client library's OO API for the classes of this folder.
#include <firebird/Interface.h>

#include <QString>

namespace fb::detail {

Firebird::IMaster *master();
Firebird::IUtil *util();
Firebird::IProvider *dispatcher();

// One status vector per call site; check() turns a failure into fb::Error.
class Status {
public:
    Status();
    ~Status();
    Status(const Status &) = delete;
    Status &operator=(const Status &) = delete;

    Firebird::CheckStatusWrapper *operator&() { return &m_wrapper; }
    Firebird::CheckStatusWrapper *get() { return &m_wrapper; }
    bool failed() const;
    // Throws fb::Error when the last call failed; `context` goes in front of the server's text.
    void check(const QString &context = {});
    [[noreturn]] void raise(const QString &context = {});
    void clear() { m_wrapper.init(); }

private:
    Firebird::IStatus *m_status;
    Firebird::CheckStatusWrapper m_wrapper;
};

// A status vector of this thread for the hot paths (fetch, execute), which
// check it at once: saves making one per call.
Status &threadStatus();

// Text of an xpb builder's buffer as parameters for attach/create calls.
class Xpb {
public:
    explicit Xpb(unsigned kind); // DPB, SPB_ATTACH, SPB_START or TPB; the builder writes the version byte
    ~Xpb();
    Xpb(const Xpb &) = delete;
    Xpb &operator=(const Xpb &) = delete;

    void tag(unsigned char t);
    void string(unsigned char t, const QByteArray &value);
    void integer(unsigned char t, int value);
    unsigned length();
    const unsigned char *buffer();

private:
    Status m_status;
    Firebird::IXpbBuilder *m_builder;
};

} // namespace fb::detail
