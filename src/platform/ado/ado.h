#pragma once
// The data-access layer: connections, commands with positional input
// parameters, and result sets read whole into memory.

#include "platform/ado/command.h"
#include "platform/ado/connection.h"
#include "platform/ado/errors.h"
#include "platform/ado/provider.h"
#include "platform/ado/recordset.h"
