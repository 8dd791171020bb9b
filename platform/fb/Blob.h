#pragma once

#include <QByteArray>

#include <firebird/Interface.h>

namespace fb {

class Attachment;
class Transaction;

// Blobs are read and written whole. Text blobs are converted by the caller
// through the CP1252 codec; binary blobs stay byte-exact.
QByteArray readBlob(Attachment &attachment, Transaction &transaction, const ISC_QUAD &id);
ISC_QUAD writeBlob(Attachment &attachment, Transaction &transaction, const QByteArray &data);

} // namespace fb
