;ษออออออออออออออออออออออออออออออออออออออออออออออออออป
;บ      Kompiler of a small teaching language       บ
;บ       Target: 16-bit DOS, MASM/TASM syntax       บ
;บ      Assemble and link this file to run it       บ
;บ       Written by the compiler; do not edit       บ
;ศออออออออออออออออออออออออออออออออออออออออออออออออออผ
Title         Kompiler
;-------------------------------------------
StackSg       segment  para stack 'Stack'
                   dw  32767 dup(?)
StackSg       ends
;-------------------------------------------
DataSg        segment  para 'Data'
                count  dw  00
                    i  dw  00
                    j  dw  00
                total  dw  00
                 best  dw  00
               bestAt  dw  00
              average  dw  00
                marks  dw  5 dup(0)
                names  db  5 dup(256 dup(' '),'$')
               _title  db  256 dup(' '),'$'
               answer  db  256 dup(' '),'$'
                grade  db  0
                  row  db  0
               passed  db  5 dup(0)
                   @1  db  'Marks of the class','$'
                   @2  db  'How many pupils (1 to 5)? ','$'
                   @3  db  'Name of pupil ','$'
                   @4  db  ': ','$'
                   @5  db  'Mark of ','$'
                   @6  db  '. ','$'
                   @7  db  'passed','$'
                   @8  db  'again','$'
                   @9  db  ' ','$'
                  @10  db  'Total: ','$'
                  @11  db  '  average: ','$'
                  @12  db  'C','$'
                  @13  db  'B','$'
                  @14  db  'A','$'
                  @15  db  'Class grade: ','$'
                  @16  db  'Best mark ','$'
                  @17  db  ' by ','$'
                  @18  db  '*','$'
                  @19  db  'Press a key to finish','$'
              @probel  db  13,10,'$'
           @WriteSymb  db  6 dup(' '),'$'
          @ASCIIToHex  db  6 dup(' ')
            @Factor10  dw  1
               @Smesh  dw  00
DataSg        ends
;------------------------------------------
CodeSg        segment  para 'Code'
               assume  CS:CodeSg,DS:DataSg,SS:StackSg

Begin            Proc  far
                 push  DS
                  sub  AX,AX
                 push  AX
                  mov  AX,DataSg
                  mov  DS,AX

                  mov  AX,0600h
                  mov  BH,07
                  mov  CX,0000
                  mov  DX,184Fh
                  int  10h
                  mov  AH,02
                  mov  BH,00
                  mov  DX,0000
                  int  10h

                  lea  SI,@1
                  lea  DI,_title
LiteralToPer1:
                  mov  AL,[SI]
                  mov  [DI],AL
                  inc  DI
                  inc  SI
                  mov  AL,[SI]
                  cmp  AL,24h
                  jne  LiteralToPer1
                  mov  [DI],AL

                  mov  AH,09h
                  mov  DX,offset _title
                  int  21h
                  sub  AX,AX
                  mov  AH,09h
                  mov  DX,offset @probel
                  int  21h
                  sub  AX,AX

                  mov  AH,09h
                  mov  DX,offset @2
                  int  21h
                  sub  AX,AX
                  lea  DI,@ASCIIToHex
                  mov  AH,0ch
                  xor  BX,BX
InputSymbol1:
                  mov  AL,01h
                  int  21h
                  cmp  AL,13
                   je  EndInput1
                  cmp  AL,8
                   je  RubOut1
                  cmp  BX,6
                  jae  Refuse1
                  cmp  AL,'-'
                  jne  NotMinus1
                  cmp  BX,0
                   je  KeepKey1
NotMinus1:
                  cmp  AL,'0'
                   jb  Refuse1
                  cmp  AL,'9'
                   ja  Refuse1
KeepKey1:
                  mov  [DI],AL
                  inc  DI
                  inc  BX
                  jmp  InputSymbol1
RubOut1:
                  cmp  BX,0
                   je  InputSymbol1
                  dec  DI
                  dec  BX
                  lea  DX,@WriteSymb+4
                  jmp  ShowEdit1
Refuse1:
                  lea  DX,@WriteSymb+3
ShowEdit1:
                  mov  @WriteSymb+3,8
                  mov  @WriteSymb+4,' '
                  mov  @WriteSymb+5,8
                  mov  AH,09h
                  int  21h
                  mov  AH,0ch
                  jmp  InputSymbol1
EndInput1:
                  mov  CX,10
                  lea  SI,@ASCIIToHex-1
                  mov  count,0
                  cmp  BX,0
                   je  EndRead1
MetkaRead1:
                  mov  AL,[SI+BX]
                  cmp  AL,'-'
                   je  NegRead1
                  and  AX,000Fh
                  mul  @Factor10
                  add  count,AX
                  mov  AX,@Factor10
                  mul  CX
                  mov  @Factor10,AX
                  dec  BX
                  jnz  MetkaRead1
NegRead1:
                  cmp  @ASCIIToHex,'-'
                  jne  EndRead1
                  neg  count
EndRead1:
                  mov  @Factor10,1
                  mov  AH,09h
                  mov  DX,offset @probel
                  int  21h
                  mov  AX,count
                 push  AX
                  mov  AX,5
                  pop  BX
                  cmp  BX,AX
                   jg  Then1
                  jmp  AfterTHEN1
Then1:
                  mov  AX,5
                  mov  count,AX

                  jmp  AfterELSE1
AfterTHEN1:
AfterELSE1:
                  mov  AX,count
                 push  AX
                  mov  AX,1
                  pop  BX
                  cmp  BX,AX
                   jl  Then2
                  jmp  AfterTHEN2
Then2:
                  mov  AX,1
                  mov  count,AX

                  jmp  AfterELSE2
AfterTHEN2:
AfterELSE2:
                  mov  AX,1
                  mov  i,AX
                 push  AX
                  mov  AX,count
                  pop  BX
                  sub  AX,BX
                  mov  CX,AX
                  inc  CX
                  cmp  CX,1
                  jge  For1
                  jmp  EndFor1
For1:
                 push  CX

                  mov  AH,09h
                  mov  DX,offset @3
                  int  21h
                  sub  AX,AX
                  mov  AX,i
                 push  AX
                  lea  DI,@WriteSymb
                  mov  CX,6
                  mov  AL,' '
Chistka1:
                  mov  [DI],AL
                  inc  DI
                 loop  Chistka1
                  pop  AX
                  lea  DI,@WriteSymb+5
                  mov  BX,10
                  cmp  AX,0
                  jns  Pologit1
                  mov  @WriteSymb,'-'
                  neg  AX
Pologit1:
                  mov  DX,0
                  div  BX
                   or  DL,30h
                  mov  [DI],DL
                  dec  DI
                  cmp  AX,0
                  jne  Pologit1

                  mov  AH,09h
                  inc  DI
                  mov  DX,DI
                  cmp  @WriteSymb,'-'
                  jne  NotOtr1
                  mov  BH,'-'
                  mov  [DI-1],BH
                  dec  DX
NotOtr1:
                  int  21h
                  sub  AX,AX

                  mov  AH,09h
                  mov  DX,offset @4
                  int  21h
                  sub  AX,AX
                  mov  AX,i
                  sub  AX,1
                  inc  AX
                  mov  BX,257
                  mul  BX
                  sub  AX,257
                  mov  @Smesh,AX
                  lea  DI,names
                  xor  BX,BX
                  mov  BX,DI
                  add  BX,AX
                  mov  DI,BX
                  mov  AH,0ch
                  xor  BX,BX
InputSymbol2:
                  mov  AL,01h
                  int  21h
                  cmp  AL,13
                   je  EndRead2
                  cmp  AL,8
                   je  RubOut2
                  cmp  BX,255
                  jae  InputSymbol2
                  cmp  AL,'$'
                   je  Refuse2
                  mov  [DI],AL
                  inc  DI
                  inc  BX
                  jmp  InputSymbol2
RubOut2:
                  cmp  BX,0
                   je  InputSymbol2
                  dec  DI
                  dec  BX
                  lea  DX,@WriteSymb+4
                  jmp  ShowEdit2
Refuse2:
                  lea  DX,@WriteSymb+3
ShowEdit2:
                  mov  @WriteSymb+3,8
                  mov  @WriteSymb+4,' '
                  mov  @WriteSymb+5,8
                  mov  AH,09h
                  int  21h
                  mov  AH,0ch
                  jmp  InputSymbol2
EndRead2:
                  mov  @Factor10,1
                  mov  AL,'$'
                  mov  [DI],AL
                  mov  AH,09h
                  mov  DX,offset @probel
                  int  21h

                  mov  AH,09h
                  mov  DX,offset @5
                  int  21h
                  sub  AX,AX
                  mov  AX,i
                  sub  AX,1
                  inc  AX
                  mov  BX,257
                  mul  BX
                  sub  AX,257
                  lea  SI,names
                  xor  BX,BX
                  mov  BX,SI
                  add  BX,AX
                  mov  DX,BX
                  mov  AH,09h
                  int  21h
                  sub  AX,AX

                  mov  AH,09h
                  mov  DX,offset @4
                  int  21h
                  sub  AX,AX
                  mov  AX,i
                  sub  AX,1
                  inc  AX
                  mov  BX,2
                  mul  BX
                  sub  AX,2
                  mov  @Smesh,AX
                  lea  DI,@ASCIIToHex
                  mov  AH,0ch
                  xor  BX,BX
InputSymbol3:
                  mov  AL,01h
                  int  21h
                  cmp  AL,13
                   je  EndInput3
                  cmp  AL,8
                   je  RubOut3
                  cmp  BX,6
                  jae  Refuse3
                  cmp  AL,'-'
                  jne  NotMinus3
                  cmp  BX,0
                   je  KeepKey3
NotMinus3:
                  cmp  AL,'0'
                   jb  Refuse3
                  cmp  AL,'9'
                   ja  Refuse3
KeepKey3:
                  mov  [DI],AL
                  inc  DI
                  inc  BX
                  jmp  InputSymbol3
RubOut3:
                  cmp  BX,0
                   je  InputSymbol3
                  dec  DI
                  dec  BX
                  lea  DX,@WriteSymb+4
                  jmp  ShowEdit3
Refuse3:
                  lea  DX,@WriteSymb+3
ShowEdit3:
                  mov  @WriteSymb+3,8
                  mov  @WriteSymb+4,' '
                  mov  @WriteSymb+5,8
                  mov  AH,09h
                  int  21h
                  mov  AH,0ch
                  jmp  InputSymbol3
EndInput3:
                  mov  CX,10
                  lea  SI,@ASCIIToHex-1
                  mov  DX,BX
                  mov  BX,@Smesh
                  mov  marks[BX],0
                  mov  BX,DX
                  cmp  BX,0
                   je  EndRead3
MetkaRead3:
                  mov  AL,[SI+BX]
                  cmp  AL,'-'
                   je  NegRead3
                  and  AX,000Fh
                  mul  @Factor10
                  mov  DX,BX
                  mov  BX,@Smesh
                  add  marks[BX],AX
                  mov  BX,DX
                  mov  AX,@Factor10
                  mul  CX
                  mov  @Factor10,AX
                  dec  BX
                  jnz  MetkaRead3
NegRead3:
                  cmp  @ASCIIToHex,'-'
                  jne  EndRead3
                  mov  BX,@Smesh
                  neg  marks[BX]
EndRead3:
                  mov  @Factor10,1
                  mov  AH,09h
                  mov  DX,offset @probel
                  int  21h
                  inc  i
                  pop  CX
                 loop  CoolJmp3
                  jmp  EndFor1
CoolJmp3:
                  jmp  For1
EndFor1:
                  mov  AX,0
                  mov  total,AX

                  mov  AX,0
                  mov  best,AX

                  mov  AX,1
                  mov  bestAt,AX

                  mov  AX,1
                  mov  i,AX
                 push  AX
                  mov  AX,count
                  pop  BX
                  sub  AX,BX
                  mov  CX,AX
                  inc  CX
                  cmp  CX,1
                  jge  For2
                  jmp  EndFor2
For2:
                 push  CX
                  mov  AX,total
                 push  AX
                  mov  AX,i
                  sub  AX,1
                  inc  AX
                  mov  BX,2
                  mul  BX
                  sub  AX,2
                  lea  DI,marks
                  add  DI,AX
                  mov  BX,[DI]
                  mov  AX,BX
                  pop  BX
                  add  AX,BX
                  mov  total,AX

                  mov  AX,i
                  sub  AX,1
                  inc  AX
                  mov  BX,2
                  mul  BX
                  sub  AX,2
                  lea  DI,marks
                  add  DI,AX
                  mov  BX,[DI]
                  mov  AX,BX
                 push  AX
                  mov  AX,best
                  pop  BX
                  cmp  BX,AX
                   jg  Then3
                  jmp  AfterTHEN3
Then3:
                  mov  AX,i
                  sub  AX,1
                  inc  AX
                  mov  BX,2
                  mul  BX
                  sub  AX,2
                  lea  DI,marks
                  add  DI,AX
                  mov  BX,[DI]
                  mov  AX,BX
                  mov  best,AX

                  mov  AX,i
                  mov  bestAt,AX

                  jmp  AfterELSE3
AfterTHEN3:
AfterELSE3:
                  mov  AX,i
                  sub  AX,1
                  inc  AX
                  mov  BX,2
                  mul  BX
                  sub  AX,2
                  lea  DI,marks
                  add  DI,AX
                  mov  BX,[DI]
                  mov  AX,BX
                 push  AX
                  mov  AX,3
                  pop  BX
                  cmp  BX,AX
                 jge  Then4
                  jmp  AfterTHEN4
Then4:
                  mov  AX,i
                  sub  AX,1
                  inc  AX
                  dec  AX
                 push  AX
                  mov  AX,1
                  pop  BX
                  mov  passed[BX],AL

                  jmp  AfterELSE4
AfterTHEN4:
                  mov  AX,i
                  sub  AX,1
                  inc  AX
                  dec  AX
                 push  AX
                  mov  AX,0
                  pop  BX
                  mov  passed[BX],AL

AfterELSE4:
                  inc  i
                  pop  CX
                 loop  CoolJmp6
                  jmp  EndFor2
CoolJmp6:
                  jmp  For2
EndFor2:
                  mov  AX,total
                 push  AX
                  mov  AX,count
                  pop  BX
                  mov  DX,BX
                  mov  BX,AX
                  mov  AX,DX
                  mov  DX,0
                  cmp  BX,0
                  jne  CoolJmp7
                  jmp  EndPrg
CoolJmp7:
                  div  BX
                  mov  average,AX

                  mov  AX,0600h
                  mov  BH,07
                  mov  CX,0000
                  mov  DX,184Fh
                  int  10h
                  mov  AH,02
                  mov  BH,00
                  mov  DX,0000
                  int  10h

                  mov  AX,20
                 push  AX
                  mov  AX,1
                 push  AX
                  mov  AH,02h
                  pop  BX
                  mov  DH,BL
                  pop  BX
                  mov  DL,BL
                  mov  BH,0
                  int  10h

                  mov  AH,09h
                  mov  DX,offset _title
                  int  21h
                  sub  AX,AX
                  mov  AX,3
                  mov  row,AL

                  mov  AX,1
                  mov  i,AX
                 push  AX
                  mov  AX,count
                  pop  BX
                  sub  AX,BX
                  mov  CX,AX
                  inc  CX
                  cmp  CX,1
                  jge  For3
                  jmp  EndFor3
For3:
                 push  CX
                  mov  AX,2
                 push  AX
                  xor  AX,AX
                  mov  AL,row
                 push  AX
                  mov  AH,02h
                  pop  BX
                  mov  DH,BL
                  pop  BX
                  mov  DL,BL
                  mov  BH,0
                  int  10h
                  mov  AX,i
                 push  AX
                  lea  DI,@WriteSymb
                  mov  CX,6
                  mov  AL,' '
Chistka2:
                  mov  [DI],AL
                  inc  DI
                 loop  Chistka2
                  pop  AX
                  lea  DI,@WriteSymb+5
                  mov  BX,10
                  cmp  AX,0
                  jns  Pologit2
                  mov  @WriteSymb,'-'
                  neg  AX
Pologit2:
                  mov  DX,0
                  div  BX
                   or  DL,30h
                  mov  [DI],DL
                  dec  DI
                  cmp  AX,0
                  jne  Pologit2

                  mov  AH,09h
                  inc  DI
                  mov  DX,DI
                  cmp  @WriteSymb,'-'
                  jne  NotOtr2
                  mov  BH,'-'
                  mov  [DI-1],BH
                  dec  DX
NotOtr2:
                  int  21h
                  sub  AX,AX

                  mov  AH,09h
                  mov  DX,offset @6
                  int  21h
                  sub  AX,AX
                  mov  AX,i
                  sub  AX,1
                  inc  AX
                  mov  BX,257
                  mul  BX
                  sub  AX,257
                  lea  SI,names
                  xor  BX,BX
                  mov  BX,SI
                  add  BX,AX
                  mov  DX,BX
                  mov  AH,09h
                  int  21h
                  sub  AX,AX
                  mov  AX,30
                 push  AX
                  xor  AX,AX
                  mov  AL,row
                 push  AX
                  mov  AH,02h
                  pop  BX
                  mov  DH,BL
                  pop  BX
                  mov  DL,BL
                  mov  BH,0
                  int  10h
                  mov  AX,i
                  sub  AX,1
                  inc  AX
                  mov  BX,2
                  mul  BX
                  sub  AX,2
                  lea  DI,marks
                  add  DI,AX
                  mov  BX,[DI]
                  mov  AX,BX
                 push  AX
                  lea  DI,@WriteSymb
                  mov  CX,6
                  mov  AL,' '
Chistka3:
                  mov  [DI],AL
                  inc  DI
                 loop  Chistka3
                  pop  AX
                  lea  DI,@WriteSymb+5
                  mov  BX,10
                  cmp  AX,0
                  jns  Pologit3
                  mov  @WriteSymb,'-'
                  neg  AX
Pologit3:
                  mov  DX,0
                  div  BX
                   or  DL,30h
                  mov  [DI],DL
                  dec  DI
                  cmp  AX,0
                  jne  Pologit3

                  mov  AH,09h
                  inc  DI
                  mov  DX,DI
                  cmp  @WriteSymb,'-'
                  jne  NotOtr3
                  mov  BH,'-'
                  mov  [DI-1],BH
                  dec  DX
NotOtr3:
                  int  21h
                  sub  AX,AX
                  mov  AX,i
                  sub  AX,1
                  inc  AX
                  dec  AX
                  lea  DI,passed
                  add  DI,AX
                  mov  BL,[DI]
                  mov  AL,BL
                 push  AX
                  mov  AX,1
                  pop  BX
                  cmp  BL,AL
                   je  Then5
                  jmp  AfterTHEN5
Then5:
                  mov  AX,40
                 push  AX
                  xor  AX,AX
                  mov  AL,row
                 push  AX
                  mov  AH,02h
                  pop  BX
                  mov  DH,BL
                  pop  BX
                  mov  DL,BL
                  mov  BH,0
                  int  10h

                  mov  AH,09h
                  mov  DX,offset @7
                  int  21h
                  sub  AX,AX
                  jmp  AfterELSE5
AfterTHEN5:
                  mov  AX,40
                 push  AX
                  xor  AX,AX
                  mov  AL,row
                 push  AX
                  mov  AH,02h
                  pop  BX
                  mov  DH,BL
                  pop  BX
                  mov  DL,BL
                  mov  BH,0
                  int  10h

                  mov  AH,09h
                  mov  DX,offset @8
                  int  21h
                  sub  AX,AX
AfterELSE5:
                  xor  AX,AX
                  mov  AL,row
                 push  AX
                  mov  AX,1
                  pop  BX
                  add  AX,BX
                  mov  row,AL

                  inc  i
                  pop  CX
                 loop  CoolJmp9
                  jmp  EndFor3
CoolJmp9:
                  jmp  For3
EndFor3:

                  mov  AH,09h
                  mov  DX,offset @9
                  int  21h
                  sub  AX,AX
                  mov  AH,09h
                  mov  DX,offset @probel
                  int  21h
                  sub  AX,AX

                  mov  AH,09h
                  mov  DX,offset @10
                  int  21h
                  sub  AX,AX
                  mov  AX,total
                 push  AX
                  lea  DI,@WriteSymb
                  mov  CX,6
                  mov  AL,' '
Chistka4:
                  mov  [DI],AL
                  inc  DI
                 loop  Chistka4
                  pop  AX
                  lea  DI,@WriteSymb+5
                  mov  BX,10
                  cmp  AX,0
                  jns  Pologit4
                  mov  @WriteSymb,'-'
                  neg  AX
Pologit4:
                  mov  DX,0
                  div  BX
                   or  DL,30h
                  mov  [DI],DL
                  dec  DI
                  cmp  AX,0
                  jne  Pologit4

                  mov  AH,09h
                  inc  DI
                  mov  DX,DI
                  cmp  @WriteSymb,'-'
                  jne  NotOtr4
                  mov  BH,'-'
                  mov  [DI-1],BH
                  dec  DX
NotOtr4:
                  int  21h
                  sub  AX,AX

                  mov  AH,09h
                  mov  DX,offset @11
                  int  21h
                  sub  AX,AX
                  mov  AX,average
                 push  AX
                  lea  DI,@WriteSymb
                  mov  CX,6
                  mov  AL,' '
Chistka5:
                  mov  [DI],AL
                  inc  DI
                 loop  Chistka5
                  pop  AX
                  lea  DI,@WriteSymb+5
                  mov  BX,10
                  cmp  AX,0
                  jns  Pologit5
                  mov  @WriteSymb,'-'
                  neg  AX
Pologit5:
                  mov  DX,0
                  div  BX
                   or  DL,30h
                  mov  [DI],DL
                  dec  DI
                  cmp  AX,0
                  jne  Pologit5

                  mov  AH,09h
                  inc  DI
                  mov  DX,DI
                  cmp  @WriteSymb,'-'
                  jne  NotOtr5
                  mov  BH,'-'
                  mov  [DI-1],BH
                  dec  DX
NotOtr5:
                  int  21h
                  sub  AX,AX
                  mov  AH,09h
                  mov  DX,offset @probel
                  int  21h
                  sub  AX,AX
                  mov  AX,'C'
                  mov  grade,AL

                  mov  AX,average
                 push  AX
                  mov  AX,4
                  pop  BX
                  cmp  BX,AX
                 jge  Then6
                  jmp  AfterTHEN6
Then6:
                  mov  AX,'B'
                  mov  grade,AL

                  jmp  AfterELSE6
AfterTHEN6:
AfterELSE6:
                  mov  AX,average
                 push  AX
                  mov  AX,5
                  pop  BX
                  cmp  BX,AX
                 jge  Then7
                  jmp  AfterTHEN7
Then7:
                  mov  AX,'A'
                  mov  grade,AL

                  jmp  AfterELSE7
AfterTHEN7:
AfterELSE7:

                  mov  AH,09h
                  mov  DX,offset @15
                  int  21h
                  sub  AX,AX

                  lea  DI,@WriteSymb
                  mov  AL,grade
                  add  DI,5
                  mov  [DI],AL
                  mov  AH,09h
                  mov  DX,DI
                  int  21h
                  sub  AX,AX
                  mov  AH,09h
                  mov  DX,offset @probel
                  int  21h
                  sub  AX,AX

                  mov  AH,09h
                  mov  DX,offset @16
                  int  21h
                  sub  AX,AX
                  mov  AX,best
                 push  AX
                  lea  DI,@WriteSymb
                  mov  CX,6
                  mov  AL,' '
Chistka6:
                  mov  [DI],AL
                  inc  DI
                 loop  Chistka6
                  pop  AX
                  lea  DI,@WriteSymb+5
                  mov  BX,10
                  cmp  AX,0
                  jns  Pologit6
                  mov  @WriteSymb,'-'
                  neg  AX
Pologit6:
                  mov  DX,0
                  div  BX
                   or  DL,30h
                  mov  [DI],DL
                  dec  DI
                  cmp  AX,0
                  jne  Pologit6

                  mov  AH,09h
                  inc  DI
                  mov  DX,DI
                  cmp  @WriteSymb,'-'
                  jne  NotOtr6
                  mov  BH,'-'
                  mov  [DI-1],BH
                  dec  DX
NotOtr6:
                  int  21h
                  sub  AX,AX

                  mov  AH,09h
                  mov  DX,offset @17
                  int  21h
                  sub  AX,AX
                  mov  AX,bestAt
                  sub  AX,1
                  inc  AX
                  mov  BX,257
                  mul  BX
                  sub  AX,257
                  lea  SI,names
                  xor  BX,BX
                  mov  BX,SI
                  add  BX,AX
                  mov  DX,BX
                  mov  AH,09h
                  int  21h
                  sub  AX,AX
                  mov  AH,09h
                  mov  DX,offset @probel
                  int  21h
                  sub  AX,AX
                  mov  AX,1
                  mov  i,AX
                 push  AX
                  mov  AX,count
                  pop  BX
                  sub  AX,BX
                  mov  CX,AX
                  inc  CX
                  cmp  CX,1
                  jge  For4
                  jmp  EndFor4
For4:
                 push  CX
                  mov  AX,1
                  mov  j,AX
                 push  AX
                  mov  AX,i
                  sub  AX,1
                  inc  AX
                  mov  BX,2
                  mul  BX
                  sub  AX,2
                  lea  DI,marks
                  add  DI,AX
                  mov  BX,[DI]
                  mov  AX,BX
                  pop  BX
                  sub  AX,BX
                  mov  CX,AX
                  inc  CX
                  cmp  CX,1
                  jge  For5
                  jmp  EndFor5
For5:
                 push  CX

                  mov  AH,09h
                  mov  DX,offset @18
                  int  21h
                  sub  AX,AX
                  inc  j
                  pop  CX
                 loop  CoolJmp12
                  jmp  EndFor5
CoolJmp12:
                  jmp  For5
EndFor5:

                  mov  AH,09h
                  mov  DX,offset @9
                  int  21h
                  sub  AX,AX
                  mov  AX,i
                  sub  AX,1
                  inc  AX
                  mov  BX,257
                  mul  BX
                  sub  AX,257
                  lea  SI,names
                  xor  BX,BX
                  mov  BX,SI
                  add  BX,AX
                  mov  DX,BX
                  mov  AH,09h
                  int  21h
                  sub  AX,AX
                  mov  AH,09h
                  mov  DX,offset @probel
                  int  21h
                  sub  AX,AX
                  inc  i
                  pop  CX
                 loop  CoolJmp13
                  jmp  EndFor4
CoolJmp13:
                  jmp  For4
EndFor4:

                  mov  AH,09h
                  mov  DX,offset @19
                  int  21h
                  sub  AX,AX
                  mov     ah,0ch
                  mov     al,01h
                  int     21h
EndPrg:           
                  mov  AX,4C00h
                  int  21h
                  ret
Begin            endp
CodeSg           ends
                  end Begin