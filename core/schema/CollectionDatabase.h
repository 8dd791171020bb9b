#pragma once

#include "platform/fb/Attachment.h"

// The collection database of a new installation: page size 4096, dialect 1,
// character set WIN1252, every object at the current schema version and the
// seed entries. A database whose script fails half-way is dropped again, so
// that the next attempt starts from nothing. Raises fb::Error.
fb::Attachment CreateCollectionDatabase(const fb::ConnectParams &params);
