#pragma once

#include "mainwin/pages/PageIndex.h"

// The pages whose incremental search runs over the series titles.
bool IsTitlePage(Page page);
