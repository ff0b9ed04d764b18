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
                    a  dw  00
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

                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then1
                  jmp  AfterTHEN1
Then1:
                  mov  AX,a
                 push  AX
                  mov  AX,1
                  pop  BX
                  add  AX,BX
                  mov  a,AX

                  jmp  AfterELSE1
AfterTHEN1:
AfterELSE1:
                  mov  AX,a
                 push  AX
                  mov  AX,1
                  pop  BX
                  cmp  BX,AX
                   je  Then2
                  jmp  AfterTHEN2
Then2:
                  mov  AX,a
                 push  AX
                  mov  AX,1
                  pop  BX
                  add  AX,BX
                  mov  a,AX

                  jmp  AfterELSE2
AfterTHEN2:
AfterELSE2:
                  mov  AX,a
                 push  AX
                  mov  AX,2
                  pop  BX
                  cmp  BX,AX
                   je  Then3
                  jmp  AfterTHEN3
Then3:
                  mov  AX,a
                 push  AX
                  mov  AX,1
                  pop  BX
                  add  AX,BX
                  mov  a,AX

                  jmp  AfterELSE3
AfterTHEN3:
AfterELSE3:
                  mov  AX,a
                 push  AX
                  mov  AX,3
                  pop  BX
                  cmp  BX,AX
                   je  Then4
                  jmp  AfterTHEN4
Then4:
                  mov  AX,a
                 push  AX
                  mov  AX,1
                  pop  BX
                  add  AX,BX
                  mov  a,AX

                  jmp  AfterELSE4
AfterTHEN4:
AfterELSE4:
                  mov  AX,a
                 push  AX
                  mov  AX,4
                  pop  BX
                  cmp  BX,AX
                   je  Then5
                  jmp  AfterTHEN5
Then5:
                  mov  AX,a
                 push  AX
                  mov  AX,1
                  pop  BX
                  add  AX,BX
                  mov  a,AX

                  jmp  AfterELSE5
AfterTHEN5:
AfterELSE5:
                  mov  AX,a
                 push  AX
                  mov  AX,5
                  pop  BX
                  cmp  BX,AX
                   je  Then6
                  jmp  AfterTHEN6
Then6:
                  mov  AX,a
                 push  AX
                  mov  AX,1
                  pop  BX
                  add  AX,BX
                  mov  a,AX

                  jmp  AfterELSE6
AfterTHEN6:
AfterELSE6:
                  mov  AX,a
                 push  AX
                  mov  AX,6
                  pop  BX
                  cmp  BX,AX
                   je  Then7
                  jmp  AfterTHEN7
Then7:
                  mov  AX,a
                 push  AX
                  mov  AX,1
                  pop  BX
                  add  AX,BX
                  mov  a,AX

                  jmp  AfterELSE7
AfterTHEN7:
AfterELSE7:
                  mov  AX,a
                 push  AX
                  mov  AX,7
                  pop  BX
                  cmp  BX,AX
                   je  Then8
                  jmp  AfterTHEN8
Then8:
                  mov  AX,a
                 push  AX
                  mov  AX,1
                  pop  BX
                  add  AX,BX
                  mov  a,AX

                  jmp  AfterELSE8
AfterTHEN8:
AfterELSE8:
                  mov  AX,a
                 push  AX
                  mov  AX,8
                  pop  BX
                  cmp  BX,AX
                   je  Then9
                  jmp  AfterTHEN9
Then9:
                  mov  AX,a
                 push  AX
                  mov  AX,1
                  pop  BX
                  add  AX,BX
                  mov  a,AX

                  jmp  AfterELSE9
AfterTHEN9:
AfterELSE9:
                  mov  AX,a
                 push  AX
                  mov  AX,9
                  pop  BX
                  cmp  BX,AX
                   je  Then10
                  jmp  AfterTHEN10
Then10:
                  mov  AX,a
                 push  AX
                  mov  AX,1
                  pop  BX
                  add  AX,BX
                  mov  a,AX

                  jmp  AfterELSE10
AfterTHEN10:
AfterELSE10:
                  mov  AX,a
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
                  mov  DX,offset @probel
                  int  21h
                  sub  AX,AX
EndPrg:           
                  mov  AX,4C00h
                  int  21h
                  ret
Begin            endp
CodeSg           ends
                  end Begin