#pragma once

// Everything of the Firebird layer in one include.
#include "platform/fb/Attachment.h"
#include "platform/fb/Blob.h"
#include "platform/fb/Catalogue.h"
#include "platform/fb/Column.h"
#include "platform/fb/Cp1252.h"
#include "platform/fb/Error.h"
#include "platform/fb/ServiceManager.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Timestamp.h"
#include "platform/fb/Transaction.h"
