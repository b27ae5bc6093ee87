#pragma once

class TDM1;

// The fixed rows of building `edificio` and account `cuenta` ("Newplan.DB") become lines of sheet
// `planilla`: a line of the same rubro and item is overwritten, else one is added; a column of the
// fixed row that is 0 leaves the line's amount alone. Throws FallaDePlanilla. Call it while a
// CopiaDeFijos lives.
void CopiarFijos(TDM1 &dm, int edificio, int cuenta, int planilla);

// While lines are copied with their own keys the item numbering is off; afterwards the fixed rows
// are unfiltered and the numbering is on again, whatever happened.
class CopiaDeFijos
{
public:
    explicit CopiaDeFijos(TDM1 &dm);
    ~CopiaDeFijos();
    CopiaDeFijos(const CopiaDeFijos &) = delete;
    CopiaDeFijos &operator=(const CopiaDeFijos &) = delete;

private:
    TDM1 &dm_;
};
