;start code line 1
;start code line 2
;start code line 3
;start code line 4
;start code line 5
;start code line 6
;start code line 7
;start code line 8
;start code line 9
;start code line 10
;LAYER:0
;TYPE:WALL-OUTER
G1 X10 Y0
G00 X20 Y0
g1 X30 Y0
G1X40
G1 X50 Y0
