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
                   @1  db  '$','$'
                   @2  db  'a$$b','$'
                   @3  db  'plain','$'
                   @4  db  'x$','$'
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


                  mov  AH,02h
                  mov  DL,'$'
                  int  21h
                  sub  AX,AX

                  mov  AH,09h
                  mov  DX,offset @2
                  int  21h
                  mov  AH,02h
                  mov  DL,'$'
                  int  21h
                  mov  AH,02h
                  mov  DL,'$'
                  int  21h
                  mov  AH,09h
                  mov  DX,offset @2+3
                  int  21h
                  sub  AX,AX

                  mov  AH,09h
                  mov  DX,offset @3
                  int  21h
                  sub  AX,AX
                  mov  AH,09h
                  mov  DX,offset @probel
                  int  21h
                  sub  AX,AX
                  mov  AX,1
                 push  AX
                  mov  AX,2
                 push  AX
                  mov  AH,02h
                  pop  BX
                  mov  DH,BL
                  pop  BX
                  mov  DL,BL
                  mov  BH,0
                  int  10h

                  mov  AH,09h
                  mov  DX,offset @4
                  int  21h
                  mov  AH,02h
                  mov  DL,'$'
                  int  21h
                  sub  AX,AX
EndPrg:           
                  mov  AX,4C00h
                  int  21h
                  ret
Begin            endp
CodeSg           ends
                  end Begin