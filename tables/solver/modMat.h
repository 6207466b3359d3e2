#pragma once
// Table functions S and T of an angle, the inverse of T, and the split of an angle
// into whole degrees and minutes. Angles are decimal degrees.
namespace modMat {

// The current angle: handed to the routines below; AngleFromT leaves its result here.
extern double curAngle;
// A T value handed to AngleFromT.
extern double targetT;
// T(A) of the altitude worksheet.
extern double azimT;

double FuncS(double x);
double FuncT(double x);
// The smallest angle of the 0.0001-degree search grid whose T reaches t.
double AngleFromT(double t);
double MinutesPart(double x);
double DegreesPart(double x);
double SupplementMinutes(double x);
double SupplementDegrees(double x);

}  // namespace modMat
