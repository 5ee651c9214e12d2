 4
"Weather"
"rain""water from clouds"
"snow""frozen rain"
"sun""our star"
"fog"""
