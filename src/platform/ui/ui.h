#pragma once
// Everything a window of the system needs from the toolkit: the window, the
// control kinds, control arrays, timers, message boxes, the file dialog, the
// desktop's services and DoEvents. See form.h for how a window is written.

#include "platform/ui/buttons.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/desktop.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/message_box.h"
#include "platform/ui/metrics.h"
#include "platform/ui/small_controls.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"
#include "platform/ui/toolkit.h"
