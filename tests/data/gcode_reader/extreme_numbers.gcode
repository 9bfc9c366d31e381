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
;TYPE:FILL
G1 X1 Y2 Z0.2
G1 X1e300 Y-1e300 Z3
G1 Xnan Yinf Z-inf
G1 X1 Y1
