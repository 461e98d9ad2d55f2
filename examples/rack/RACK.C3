3
1,1.35
7,1
2,1.0E-5
"Operating with plant"
