#pragma once
// "最後抹消" removes the last step with the objects it made; "繰り返し" starts the procedure of
// the last step once more.

#include "figure/app.h"

namespace zm {

void UndoLastStep(App& app);
void RepeatLastProcedure(App& app);

}  // namespace zm
